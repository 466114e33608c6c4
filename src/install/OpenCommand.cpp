#include "install/OpenCommand.h"

#include <filesystem>
#include <string>

#include "install/AddonFileName.h"
#include "install/CommandJson.h"
#include "install/ImportPlan.h"
#include "platform/services/SystemOpener.h"

namespace LoomwingMods::Install {

namespace {

namespace fs = std::filesystem;

// Why FILE cannot be handed on before any handler is asked; empty when it can.
std::string WhyNotHandedOn(const fs::path& file, const std::string& name) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return name + (fs::exists(file, error) ? " is not a file" : " does not exist");
  if (!IsAddonFileName(file)) return name + " is not a .mcpack, .mcaddon, .mcworld or .mctemplate file";
  return {};
}

int Answer(const CommandInput& input, const fs::path& file, const Platform::FileHandler* handler,
           const std::string& reason) {
  if (input.json) input.out << CommandJson::Handoff(file.string(), handler, reason) << "\n";
  if (!handler) {
    input.err << "Not opened: " << reason << "\n";
    return 1;
  }
  if (!input.json) input.out << "Opened " << PrintableText(file.string()) << " with " << PrintableText(handler->Describe()) << "\n";
  return 0;
}

}  // namespace

int RunOpenCommand(const CommandInput& input) {
  const fs::path file = fs::absolute(input.operands.front()).lexically_normal();
  const std::string name = PrintableText(file.string());
  if (const auto why = WhyNotHandedOn(file, name); !why.empty()) return Answer(input, file, nullptr, why);
  Platform::DesktopOpener opener;
  const auto handoff = opener.HandOff(file.string());
  return Answer(input, file, handoff.handler ? &*handoff.handler : nullptr, PrintableText(handoff.failure));
}

}  // namespace LoomwingMods::Install
