#pragma once
// Device facts from the screen, and language names as system languages.
#include <string>

#include "platform/localization/SystemLanguage.h"

class Utils {
 public:
  enum class DeviceType { Phone = 0, Tablet = 1, Unknown = 2 };

  // Tablet when the screen's long/short side ratio is below 2.0 and its diagonal above
  // 6.5 inches (both strict); otherwise Phone. Unknown is never returned.
  static DeviceType GetDeviceType();
  // The member named exactly `langString`, else Unknown.
  static Platform::Localization::SystemLanguage LanguageStringToSystemLanguage(const std::string& langString);

 private:
  friend class UtilsForTests;
  static float DeviceDiagonalSizeInInches();
};
