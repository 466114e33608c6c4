#include "core/Utils.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"

float Utils::DeviceDiagonalSizeInInches() {
  using Platform::UI::Screen;
  float density = Screen::Dpi();
  float width = static_cast<float>(Screen::Width()) / density;
  float height = static_cast<float>(Screen::Height()) / density;
  return std::sqrt(width * width + height * height);
}

Utils::DeviceType Utils::GetDeviceType() {
  using Platform::UI::Screen;
  int longSide = std::max(Screen::Width(), Screen::Height());
  int shortSide = std::min(Screen::Width(), Screen::Height());
  float ratio = static_cast<float>(longSide) / static_cast<float>(shortSide);
  return ratio < 2.0f && DeviceDiagonalSizeInInches() > 6.5f ? DeviceType::Tablet : DeviceType::Phone;
}

Platform::Localization::SystemLanguage Utils::LanguageStringToSystemLanguage(const std::string& langString) {
  return Platform::Localization::FromName(langString).value_or(Platform::Localization::SystemLanguage::Unknown);
}
