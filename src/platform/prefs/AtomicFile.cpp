#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/prefs/AtomicFileWriter.h"
#include "platform/prefs/FileDescriptor.h"

namespace Platform {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

bool ReadAll(int fd, std::string& bytes, std::string& reason) {
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      reason = FileDescriptor::ErrnoText("read", errno);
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

bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file) {
  ReadResult result;
  // O_NONBLOCK keeps a FIFO planted at the path from blocking the caller; regular files ignore it.
  FileDescriptor fd = FileDescriptor::Open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (!fd.Valid()) {
    // No such file, or a missing folder on the way to it: nothing stored yet.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = ReadStatus::Unreadable;
    result.reason = FileDescriptor::ErrnoText("open", errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    result.status = ReadStatus::Unreadable;
    result.reason = FileDescriptor::ErrnoText("stat", errno);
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
  AtomicFileWriter writer;
  return writer.Open(file, reason) && writer.Append(bytes, reason) && writer.Commit(reason);
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file,
                                                           const std::string& suffix, std::string& reason) {
  auto base = file.string() + suffix;
  for (int number = 1; number < 1000; ++number) {
    std::filesystem::path target = number == 1 ? base : base + "-" + std::to_string(number);
    if (Exists(target)) continue;
    if (::rename(file.c_str(), target.c_str()) != 0) {
      reason = FileDescriptor::ErrnoText("rename", errno);
      return std::nullopt;
    }
    std::string syncProblem;  // the move itself is done; a lost folder sync only risks the old name
    FileDescriptor::SyncFolder(FolderOf(file), syncProblem);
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
