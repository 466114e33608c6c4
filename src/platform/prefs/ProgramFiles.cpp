#include "platform/prefs/ProgramFiles.h"

#include <system_error>

namespace Platform {

std::filesystem::path ProgramFiles::ProgramFolder() {
  std::error_code error;
  auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path();
}

bool ProgramFiles::IsInstalled() { return Folder() != ProgramFolder(); }

std::filesystem::path ProgramFiles::Folder() {
  const auto program = ProgramFolder();
  std::error_code error;
  const auto installed = (program / LW_SHARE_FROM_BIN).lexically_normal();
  if (!program.empty() && std::filesystem::is_directory(installed / "assets", error)) return installed;
  return program;
}

}  // namespace Platform
