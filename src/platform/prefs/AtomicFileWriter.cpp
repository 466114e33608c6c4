#include "platform/prefs/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace Platform {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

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

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Open(const std::filesystem::path& file, std::string& reason) {
  Abandon();
  file_ = file;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary_ = TemporaryNameFor(file);
    fd_ = FileDescriptor::Open(temporary_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_.Valid()) return true;
    if (errno != EEXIST) {
      reason = FileDescriptor::ErrnoText("create " + temporary_.filename().string(), errno);
      temporary_.clear();
      return false;
    }
  }
  reason = "create temporary file: no free name";
  temporary_.clear();
  return false;
}

bool AtomicFileWriter::Append(std::string_view bytes, std::string& reason) {
  if (!fd_.Valid()) {
    reason = "write: the file is not open";
    return false;
  }
  if (fd_.WriteAll(bytes, reason)) return true;
  Abandon();
  return false;
}

bool AtomicFileWriter::Commit(std::string& reason) {
  if (!fd_.Valid()) {
    reason = "write: the file is not open";
    return false;
  }
  bool done = true;
  if (::fsync(fd_.Get()) != 0) {
    reason = FileDescriptor::ErrnoText("fsync", errno);
    done = false;
  }
  if (done) done = fd_.Close(reason);
  if (done && ::rename(temporary_.c_str(), file_.c_str()) != 0) {
    reason = FileDescriptor::ErrnoText("rename", errno);
    done = false;
  }
  if (!done) {
    Abandon();
    return false;
  }
  temporary_.clear();
  return FileDescriptor::SyncFolder(FolderOf(file_), reason);
}

void AtomicFileWriter::Abandon() {
  fd_ = FileDescriptor();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace Platform
