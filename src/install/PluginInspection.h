#pragma once
// Asks the installer plugin, synchronously and on the calling thread (any thread), what importing
// an add-on file would do. Never throws: a Java failure or an answer that is not a plan becomes a
// refused plan whose reason says so. The plugin must have been given its settings (Init) first.
#include <string>

#include "install/AddonCheckReport.h"
#include "install/ImportPlan.h"

namespace LoomwingMods::Install {

ImportPlan InspectWithPlugin(const std::string& path, const std::string& saveFileName);
// What the game would find broken in the file (the plugin's CheckMod); a refusal when it cannot be read.
AddonCheckReport CheckWithPlugin(const std::string& path);

}  // namespace LoomwingMods::Install
