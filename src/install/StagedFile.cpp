#include "install/StagedFile.h"

#include <atomic>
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

}  // namespace

void StagedFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  AtomicFile::RemoveLeftoverTemporaries(file);
  std::string reason;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!AtomicFile::Replace(file, text, reason)) Fail(file, reason);
}

void StagedFile::Copy(const std::filesystem::path& source, const std::filesystem::path& file) {
  AtomicFile::RemoveLeftoverTemporaries(file);
  const std::filesystem::path temporary = TemporaryBeside(file);
  std::error_code error;
  // Without overwrite options the copy fails rather than write through an existing file.
  std::filesystem::copy_file(source, temporary, error);
  if (!error) std::filesystem::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    Fail(file, error.message());
  }
}

}  // namespace LoomwingMods::Install
