#include "support/UserDataGuard.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Testing {

UserDataGuard::UserDataGuard() { setenv("LOOMWING_DATA_DIR", folder_.Path().c_str(), 1); }

std::string UserDataGuard::TakeWritten() {
  std::vector<std::filesystem::path> entries;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path(), error)) entries.push_back(entry.path());
  std::string written;
  for (const auto& entry : entries) {
    written += (written.empty() ? "" : ", ") + entry.filename().string();
    std::filesystem::remove_all(entry, error);
  }
  return written;
}

}  // namespace Testing
