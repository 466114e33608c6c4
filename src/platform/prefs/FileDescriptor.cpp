#include "platform/prefs/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor FileDescriptor::Open(const std::filesystem::path& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags, mode);
  } while (fd < 0 && errno == EINTR);
  return FileDescriptor(fd);
}

bool FileDescriptor::WriteAll(std::string_view bytes, std::string& reason) const {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      reason = ErrnoText("write", errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FileDescriptor::Close(std::string& reason) {
  const int result = ::close(std::exchange(fd_, -1));
  if (result != 0) reason = ErrnoText("close", errno);
  return result == 0;
}

bool FileDescriptor::SyncFolder(const std::filesystem::path& folder, std::string& reason) {
  FileDescriptor fd = Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (!fd.Valid()) {
    reason = ErrnoText("open folder for fsync", errno);
    return false;
  }
  // Some file systems cannot sync a folder at all; their renames are as durable as they get.
  if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    reason = ErrnoText("fsync folder", errno);
    return false;
  }
  return true;
}

std::string FileDescriptor::ErrnoText(std::string_view step, int error) {
  return std::string(step) + ": " + std::strerror(error);
}

}  // namespace Platform
