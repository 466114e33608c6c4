#pragma once
// Whether a file is named as an add-on file the game imports: .mcpack, .mcaddon, .mcworld or
// .mctemplate, in any case. Only the name: what is inside is the import's to say.
#include <filesystem>

namespace LoomwingMods::Install {

bool IsAddonFileName(const std::filesystem::path& file);

}  // namespace LoomwingMods::Install
