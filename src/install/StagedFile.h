#pragma once
// Writes a staged add-on file so that it is either absent or complete: the bytes go to a
// temporary file beside it ("<name>.tmp-..."), which is renamed into place only once it is fully
// written. An interrupted write (a crash, a full disk, a killed process) never leaves a
// truncated file under the add-on's name; leftovers of an interrupted write are removed before
// the next write of the same file.
#include <cstdint>
#include <filesystem>
#include <span>

namespace LoomwingMods::Install {

class StagedFile {
 public:
  // Creates or replaces `file` with `bytes`, flushed to the disk before the rename, so that it is
  // complete or absent also after a power cut: for a download, which is kept and reused. Throws
  // std::runtime_error naming the file and the reason; the old file is then as it was and no
  // temporary file is left.
  static void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

  // Creates or replaces `file` with a copy of the regular file `source`, made by the file system
  // (no pass through the app's memory). Complete or absent across a crash of the process; not
  // flushed, so a power cut right after it may lose the copy, which the next staging makes afresh.
  // Throws as Write does.
  static void Copy(const std::filesystem::path& source, const std::filesystem::path& file);
};

}  // namespace LoomwingMods::Install
