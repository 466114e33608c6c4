#pragma once
// Whole-file reads and crash-safe replacement of small files, for the preference store.
// Guarantees of Replace: the file holds either its old or its new bytes at every moment, also
// across a crash or power loss (temporary file, fsync, rename, fsync of the folder). Failures
// return false with a reason and leave the old file as it was.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class AtomicFile {
 public:
  enum class ReadStatus { Read, Missing, Unreadable };
  struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string reason;  // why the file is unreadable
  };

  // Files above this size are reported unreadable rather than loaded into memory.
  static constexpr std::size_t kMaxReadSize = 16 * 1024 * 1024;

  static ReadResult Read(const std::filesystem::path& file);
  static bool Replace(const std::filesystem::path& file, std::string_view bytes, std::string& reason);
  // Renames file (of any kind) to a free name "<name><suffix>" or "<name><suffix>-N" beside it.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                        const std::string& suffix, std::string& reason);
  // Removes temporary files that a Replace interrupted by a crash left behind.
  static void RemoveLeftoverTemporaries(const std::filesystem::path& file);
};

}  // namespace Platform
