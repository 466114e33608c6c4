#include "install/ModFileName.h"

namespace LoomwingMods::Install {

bool IsPlainFileName(std::string_view name) {
  // A leading dot also covers "." and "..", and keeps hidden and temporary files out.
  if (name.empty() || name.front() == '.') return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace LoomwingMods::Install
