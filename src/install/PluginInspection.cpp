#include "install/PluginInspection.h"

#include <exception>
#include <filesystem>

#include "install/InstallerUnreachable.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"

namespace LoomwingMods::Install {

namespace {

// The plugin could not be asked, or gave no plan: the device may lack the Java it runs in.
ImportPlan Failed(const std::string& file, std::string message) {
  return ImportPlan::Refused(file, InstallerUnreachable("installer_failed", std::move(message)));
}

AddonCheckReport CheckFailed(std::string message) {
  return AddonCheckReport::Refused(InstallerUnreachable("installer_failed", std::move(message)));
}

}  // namespace

ImportPlan InspectWithPlugin(const std::string& path, const std::string& saveFileName) {
  const std::string file = std::filesystem::path(path).filename().string();
  try {
    const std::string answer =
        Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "InspectMod", path, saveFileName);
    if (auto plan = ImportPlan::FromJson(answer)) return *plan;
    return Failed(file, "could not install the add-on: the add-on installer gave an answer that is not a plan");
  } catch (const std::exception& error) {
    return Failed(file,
                  std::string("could not install the add-on: the add-on installer failed (") + error.what() + ")");
  } catch (...) {
    return Failed(file, "could not install the add-on: the add-on installer failed");
  }
}

AddonCheckReport CheckWithPlugin(const std::string& path) {
  try {
    const std::string answer = Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "CheckMod", path);
    if (auto report = AddonCheckReport::FromJson(answer)) return *report;
    return CheckFailed("the add-on installer gave an answer that is not a check");
  } catch (const std::exception& error) {
    return CheckFailed(std::string("the add-on installer failed (") + error.what() + ")");
  } catch (...) {
    return CheckFailed("the add-on installer failed");
  }
}

}  // namespace LoomwingMods::Install
