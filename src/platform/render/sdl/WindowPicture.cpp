#include "platform/render/sdl/WindowPicture.h"

#include <SDL.h>

#include <utility>

#include "platform/log/Log.h"
#include "platform/render/ScreenshotFile.h"

namespace Platform::Render {

WindowPicture WindowPicture::Read(SDL_Renderer* renderer) {
  WindowPicture picture;
  int width = 0;
  int height = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    Log::Error("Window picture: the window has no drawing to read");
    return picture;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("Window picture: no room for it: ") + SDL_GetError());
    return picture;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    Log::Error(std::string("Window picture: the window could not be read: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return picture;
  }
  picture.surface_ = surface;
  return picture;
}

WindowPicture::~WindowPicture() {
  if (surface_) SDL_FreeSurface(surface_);
}

WindowPicture::WindowPicture(WindowPicture&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

WindowPicture& WindowPicture::operator=(WindowPicture&& other) noexcept {
  if (this != &other) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

int WindowPicture::Width() const { return surface_ ? surface_->w : 0; }
int WindowPicture::Height() const { return surface_ ? surface_->h : 0; }

Pixel WindowPicture::At(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * surface_->pitch);
  Pixel pixel;
  SDL_GetRGBA(row[x], surface_->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
  return pixel;
}

bool WindowPicture::SavePng(const std::string& path) const { return ScreenshotFile::Write(surface_, path); }

}  // namespace Platform::Render
