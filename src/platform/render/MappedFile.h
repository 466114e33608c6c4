#pragma once
// A file's bytes mapped read-only into memory for as long as the object lives, so that what
// reads it again and again (a font opened at each pixel size) reads memory, not the file.
#include <cstddef>
#include <string>

namespace Platform::Render {

class MappedFile {
 public:
  MappedFile() = default;
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Null when the file could not be mapped (missing, empty, unreadable).
  const void* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace Platform::Render
