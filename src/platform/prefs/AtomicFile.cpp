#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Platform {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

std::string ErrnoText(std::string_view step, int error) {
  return std::string(step) + ": " + std::strerror(error);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closing can report a delayed write error, so the writer checks it.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenRetryingInterrupts(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, std::string_view bytes, std::string& reason) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      reason = ErrnoText("write", errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes, std::string& reason) {
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      reason = ErrnoText("read", errno);
      return false;
    }
    if (count == 0) return true;
    if (bytes.size() + static_cast<std::size_t>(count) > AtomicFile::kMaxReadSize) {
      reason = "larger than " + std::to_string(AtomicFile::kMaxReadSize) + " bytes";
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  auto folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A name no other writer uses: process id plus a per-process counter; O_EXCL catches the rest.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  auto name = file.filename().string() + std::string(kTemporaryMarker) + std::to_string(::getpid()) + "-" +
              std::to_string(counter.fetch_add(1));
  return file.parent_path() / name;
}

FileDescriptor CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary,
                               std::string& reason) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = TemporaryNameFor(file);
    int fd = OpenRetryingInterrupts(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) reason = ErrnoText("create " + temporary.filename().string(), errno);
      return FileDescriptor(fd);
    }
  }
  reason = "create temporary file: no free name";
  return FileDescriptor(-1);
}

bool WriteDurably(FileDescriptor& fd, std::string_view bytes, std::string& reason) {
  if (!WriteAll(fd.Get(), bytes, reason)) return false;
  if (::fsync(fd.Get()) != 0) {
    reason = ErrnoText("fsync", errno);
    return false;
  }
  if (fd.Close() != 0) {
    reason = ErrnoText("close", errno);
    return false;
  }
  return true;
}

// Makes a finished rename survive a power loss.
bool SyncFolder(const std::filesystem::path& folder, std::string& reason) {
  FileDescriptor fd(OpenRetryingInterrupts(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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

bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file) {
  ReadResult result;
  // O_NONBLOCK keeps a FIFO planted at the path from blocking the caller; regular files ignore it.
  FileDescriptor fd(OpenRetryingInterrupts(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) {
    // No such file, or a missing folder on the way to it: nothing stored yet.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = ReadStatus::Unreadable;
    result.reason = ErrnoText("open", errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    result.status = ReadStatus::Unreadable;
    result.reason = ErrnoText("stat", errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = ReadStatus::Unreadable;
    result.reason = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
    return result;
  }
  result.status = ReadAll(fd.Get(), result.bytes, result.reason) ? ReadStatus::Read : ReadStatus::Unreadable;
  return result;
}

bool AtomicFile::Replace(const std::filesystem::path& file, std::string_view bytes, std::string& reason) {
  std::filesystem::path temporary;
  FileDescriptor fd = CreateTemporary(file, temporary, reason);
  if (!fd.Valid()) return false;
  if (!WriteDurably(fd, bytes, reason)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    reason = ErrnoText("rename", errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return SyncFolder(FolderOf(file), reason);
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file,
                                                           const std::string& suffix, std::string& reason) {
  auto base = file.string() + suffix;
  for (int number = 1; number < 1000; ++number) {
    std::filesystem::path target = number == 1 ? base : base + "-" + std::to_string(number);
    if (Exists(target)) continue;
    if (::rename(file.c_str(), target.c_str()) != 0) {
      reason = ErrnoText("rename", errno);
      return std::nullopt;
    }
    std::string syncProblem;  // the move itself is done; a lost folder sync only risks the old name
    SyncFolder(FolderOf(file), syncProblem);
    return target;
  }
  reason = "no free name beside the file";
  return std::nullopt;
}

void AtomicFile::RemoveLeftoverTemporaries(const std::filesystem::path& file) {
  std::error_code error;
  auto prefix = file.filename().string() + std::string(kTemporaryMarker);
  for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with(prefix)) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

}  // namespace Platform
