#include "install/StagedFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/prefs/AtomicFile.h"

namespace LoomwingMods::Install {
namespace {

using Platform::AtomicFile;

// The same marker the platform's atomic writer uses, so one clean-up finds both kinds.
constexpr const char* kTemporaryMarker = ".tmp-";

std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  static const unsigned processSalt = std::random_device{}();
  return file.string() + kTemporaryMarker + std::to_string(processSalt) + "-" + std::to_string(counter++);
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason) {
  throw std::runtime_error("cannot write " + file.string() + " (" + std::string(reason) + ")");
}

class OpenFile {
 public:
  explicit OpenFile(std::FILE* file) : file_(file) {}
  ~OpenFile() {
    if (file_) std::fclose(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  std::FILE* Get() const { return file_; }
  // fclose reports write errors held back by the C library's buffering.
  bool Close() {
    std::FILE* file = file_;
    file_ = nullptr;
    return std::fclose(file) == 0;
  }

 private:
  std::FILE* file_;
};

// Returns the error text, or empty when the temporary file was written completely.
std::string WriteNew(const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes) {
  // "x": exclusive creation, so an existing file of that name is never written through.
  OpenFile out(std::fopen(temporary.c_str(), "wbx"));
  if (!out.Get()) return std::strerror(errno);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out.Get()) != bytes.size()) {
    return std::strerror(errno);
  }
  if (!out.Close()) return std::strerror(errno);
  return {};
}

void WriteForProcessCrash(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = TemporaryBeside(file);
  std::error_code ignored;
  if (std::string problem = WriteNew(temporary, bytes); !problem.empty()) {
    std::filesystem::remove(temporary, ignored);
    Fail(file, problem);
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, ignored);
    Fail(file, error.message());
  }
}

void WriteForPowerLoss(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::string reason;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!AtomicFile::Replace(file, text, reason)) Fail(file, reason);
}

}  // namespace

void StagedFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       Durability durability) {
  AtomicFile::RemoveLeftoverTemporaries(file);
  if (durability == Durability::PowerLoss) {
    WriteForPowerLoss(file, bytes);
  } else {
    WriteForProcessCrash(file, bytes);
  }
}

}  // namespace LoomwingMods::Install
