#pragma once
// A file written piece by piece that appears under its name only once whole: the pieces go to a
// temporary file beside it ("<name>.tmp-<pid>-<n>", the marker AtomicFile's clean-up knows),
// which Commit flushes to the disk and renames into place. A writer dropped before Commit, or a
// failed one, removes its temporary file and leaves an existing file of that name as it was.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/FileDescriptor.h"

namespace Platform {

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Starts writing `file` (its folder must exist); false with a reason when it cannot.
  bool Open(const std::filesystem::path& file, std::string& reason);
  bool Append(std::string_view bytes, std::string& reason);
  // Flushes, renames into place and makes the rename durable; false with a reason (and nothing
  // in place) when any step fails.
  bool Commit(std::string& reason);
  // Drops what was written; nothing changes under the file's name.
  void Abandon();
  bool IsOpen() const { return fd_.Valid(); }

 private:
  std::filesystem::path file_;
  std::filesystem::path temporary_;
  FileDescriptor fd_;
};

}  // namespace Platform
