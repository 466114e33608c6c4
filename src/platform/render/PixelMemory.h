#pragma once
// Zeroed memory for a large image, mapped straight from the system in huge pages where it
// allows them: an offscreen phone-sized image is 8 MB, and touching it page by page the first
// time costs thousands of page faults (milliseconds at start-up); huge pages take a handful.
#include <cstddef>

namespace Platform::Render {

class PixelMemory {
 public:
  PixelMemory() = default;
  explicit PixelMemory(std::size_t bytes);
  ~PixelMemory();
  PixelMemory(PixelMemory&& other) noexcept;
  PixelMemory& operator=(PixelMemory&& other) noexcept;
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;

  // Null when the memory could not be had.
  void* Data() const { return data_; }

 private:
  void Release();

  void* data_ = nullptr;
  std::size_t bytes_ = 0;
};

}  // namespace Platform::Render
