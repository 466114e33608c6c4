#pragma once
// Writes a staged add-on file so that it is either absent or complete: the bytes go to a
// temporary file beside it ("<name>.tmp-..."), which is renamed into place only once it is fully
// written. An interrupted write (a crash, a full disk, a killed process) never leaves a
// truncated file under the add-on's name. Add-on names never start with a dot and leftovers of
// an interrupted write are removed before the next write of the same file.
#include <cstdint>
#include <filesystem>
#include <span>

namespace LoomwingMods::Install {

class StagedFile {
 public:
  enum class Durability {
    // Complete or absent across a crash of the process. A power cut right after the rename may
    // still lose the bytes; fit for a copy that the next staging writes afresh.
    ProcessCrash,
    // Also flushed to the disk before the rename (fsync), for a file that is kept and reused.
    PowerLoss,
  };

  // Creates or replaces `file`. Throws std::runtime_error naming the file and the reason; the old
  // file, if any, is then as it was, and no temporary file is left.
  static void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                    Durability durability);
};

}  // namespace LoomwingMods::Install
