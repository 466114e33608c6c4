#pragma once
// Add-on file names come from the catalogue or from a caller and are joined to folder paths: only
// a plain file name keeps the path inside its folder.
#include <string_view>

namespace LoomwingMods::Install {

// False for an empty name, "." and "..", a name starting with '.', and any name holding '/',
// '\\' or a NUL character.
bool IsPlainFileName(std::string_view name);

}  // namespace LoomwingMods::Install
