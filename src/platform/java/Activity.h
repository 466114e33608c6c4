#pragma once
// The current activity: the Java object that hosts the app, as the installer plugin's Init
// expects it. On Android it is the system's activity (from SDL). On desktop it is ours, a
// com.loomwing.host.DesktopActivity implementing com.loomwing.mcplugin.HostActivity, which
// answers getPackageName(), getFilesDir() and getSetting(key) with the values configured here.
//
// Guarantees: thread-safe. Current() makes the object on its first call (and after Release)
// and returns the same object until Release.
#include <map>
#include <string>

#include "platform/java/JavaObject.h"

namespace Platform::Java {

class Activity {
 public:
  static constexpr const char* kDefaultPackageId = "com.loomwing.mods";

  // The desktop activity's answers, used when it is next made. Unconfigured: the default
  // package identifier, the persistent data folder (Platform::DataFolder) and no settings. Not used on Android.
  static void Configure(std::string packageId, std::string filesDir,
                        std::map<std::string, std::string> settings);
  // Throws JavaException when there is no VM or the host jar is missing.
  static JavaObject Current();
  // Drops the bridge's reference; Java code that holds the activity keeps it.
  static void Release();
};

}  // namespace Platform::Java
