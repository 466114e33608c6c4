#include "install/AddonFileName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace LoomwingMods::Install {

bool IsAddonFileName(const std::filesystem::path& file) {
  constexpr std::array<std::string_view, 4> kEndings{".mcpack", ".mcaddon", ".mcworld", ".mctemplate"};
  std::string ending = file.extension().string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kEndings.begin(), kEndings.end(), ending) != kEndings.end();
}

}  // namespace LoomwingMods::Install
