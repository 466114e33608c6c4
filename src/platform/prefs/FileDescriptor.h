#pragma once
// Internal to the platform's file writers: an open file descriptor, closed on every path out of a
// scope, with the few POSIX calls they share. Failures come back as false with a reason.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  // open(2), retried when a signal interrupts it.
  static FileDescriptor Open(const std::filesystem::path& path, int flags, mode_t mode = 0);
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  bool WriteAll(std::string_view bytes, std::string& reason) const;
  // Closing can report a delayed write error, so writers check it.
  bool Close(std::string& reason);

  // Makes a finished rename in `folder` survive a power loss.
  static bool SyncFolder(const std::filesystem::path& folder, std::string& reason);
  // "<step>: <what errno says>".
  static std::string ErrnoText(std::string_view step, int error);

 private:
  int fd_;
};

}  // namespace Platform
