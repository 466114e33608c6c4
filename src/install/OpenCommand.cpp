#include "install/OpenCommand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "install/ImportPlan.h"
#include "platform/services/SystemOpener.h"

namespace LoomwingMods::Install {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kAddonExtensions{".mcpack", ".mcaddon", ".mcworld", ".mctemplate"};

bool IsAddonFileName(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kAddonExtensions.begin(), kAddonExtensions.end(), extension) != kAddonExtensions.end();
}

}  // namespace

int RunOpenCommand(const CommandInput& input) {
  const fs::path file = fs::absolute(input.operands.front()).lexically_normal();
  const std::string name = PrintableText(file.string());
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    input.err << "Not opened: " << name << (fs::exists(file, error) ? " is not a file" : " does not exist") << "\n";
    return 1;
  }
  if (!IsAddonFileName(file)) {
    input.err << "Not opened: " << name << " is not a .mcpack, .mcaddon, .mcworld or .mctemplate file\n";
    return 1;
  }
  Platform::DesktopOpener opener;
  const auto handoff = opener.HandOff(file.string());
  if (!handoff.handler) {
    input.err << "Not opened: " << PrintableText(handoff.failure) << "\n";
    return 1;
  }
  input.out << "Opened " << name << " with " << PrintableText(handoff.handler->Describe()) << "\n";
  return 0;
}

}  // namespace LoomwingMods::Install
