#include "install/InstallerUnreachable.h"

#include "platform/java/Java.h"
#include "platform/java/JvmLocations.h"

namespace LoomwingMods::Install {

Refusal InstallerUnreachable(std::string_view code, std::string message) {
  if (!Platform::Java::JavaVm::MissingRuntime().empty()) {
    return Refusal::Of("no_java_runtime", std::move(message), {{"package", Platform::Java::JvmLocations::kPackageToInstall}});
  }
  return Refusal::Of(std::string(code), std::move(message));
}

}  // namespace LoomwingMods::Install
