#pragma once
// Where a program is, as posix_spawnp would find it: a name with a slash as it is, else the
// first executable of that name in the folders of $PATH.
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

struct ProgramPath {
  static std::optional<std::filesystem::path> Find(const std::string& program);
};

}  // namespace Platform
