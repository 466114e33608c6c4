#pragma once
// A failure to reach the installer plugin, as a refusal the player can act on: when this device
// has no Java runtime for the plugin to run in, that is the reason ("no_java_runtime", naming
// the package to install); otherwise `code` ("installer_unavailable", "installer_failed").
// `message` says more, for Details and the log.
#include <string>
#include <string_view>

#include "install/Refusal.h"

namespace LoomwingMods::Install {

Refusal InstallerUnreachable(std::string_view code, std::string message);

}  // namespace LoomwingMods::Install
