#pragma once
// Zeroed memory for a large image, mapped straight from the system with all its pages filled in
// at once: an offscreen phone-sized image is 8 MB, and clearing it page fault by page fault
// costs thousands of faults (milliseconds at start-up). Huge pages were tried: on a fault they
// may wait for the system to compact memory, which was slower still.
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
