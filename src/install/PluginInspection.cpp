#include "install/PluginInspection.h"

#include <exception>
#include <filesystem>

#include "install/PluginNames.h"
#include "platform/java/Java.h"

ImportPlan InspectWithPlugin(const std::string& path, const std::string& saveFileName) {
  const std::string file = std::filesystem::path(path).filename().string();
  try {
    const std::string answer =
        Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "InspectMod", path, saveFileName);
    if (auto plan = ImportPlan::FromJson(answer)) return *plan;
    return ImportPlan::Refusal(file, "could not install the add-on: the add-on installer gave an answer that is not a plan");
  } catch (const std::exception& error) {
    return ImportPlan::Refusal(file, std::string("could not install the add-on: the add-on installer failed (") +
                                         error.what() + ")");
  } catch (...) {
    return ImportPlan::Refusal(file, "could not install the add-on: the add-on installer failed");
  }
}

AddonCheckReport CheckWithPlugin(const std::string& path) {
  try {
    const std::string answer = Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "CheckMod", path);
    if (auto report = AddonCheckReport::FromJson(answer)) return *report;
    return AddonCheckReport::Refusal("the add-on installer gave an answer that is not a check");
  } catch (const std::exception& error) {
    return AddonCheckReport::Refusal(std::string("the add-on installer failed (") + error.what() + ")");
  } catch (...) {
    return AddonCheckReport::Refusal("the add-on installer failed");
  }
}
