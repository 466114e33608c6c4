#pragma once
// What a window shows, read back from its renderer after a present: for checks of what the user
// sees (window tests) and for screenshots of the window as it is, letterbox and all.
#include <string>

#include "platform/render/Pixel.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform::Render {

class WindowPicture {
 public:
  // The renderer's whole output; an empty picture (logged) when it cannot be read.
  static WindowPicture Read(SDL_Renderer* renderer);
  WindowPicture() = default;
  ~WindowPicture();
  WindowPicture(WindowPicture&& other) noexcept;
  WindowPicture& operator=(WindowPicture&& other) noexcept;
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  bool Empty() const { return surface_ == nullptr; }
  int Width() const;
  int Height() const;
  // The pixel at (x, y) in drawable pixels from the top left; transparent black outside.
  Pixel At(int x, int y) const;
  // Writes the picture as a PNG; false (logged) on failure.
  bool SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace Platform::Render
