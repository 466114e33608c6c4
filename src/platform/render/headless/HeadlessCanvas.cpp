#include "platform/render/headless/HeadlessCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/ScreenshotFile.h"

namespace Platform::Render {

HeadlessCanvas::HeadlessCanvas(int width, int height, RenderOptions options, std::shared_ptr<FontSet> fonts)
    : width_(width), height_(height) {
  pixels_ = PixelMemory(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::max(height, 0)) * 4u);
  surface_ = pixels_.Data() ? SDL_CreateRGBSurfaceWithFormatFrom(pixels_.Data(), width, height, 32, width * 4,
                                                                 SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
  if (!surface_) {
    Log::Error(std::string("Offscreen image could not be made: ") + SDL_GetError());
    return;
  }
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) {
    Log::Error(std::string("Software renderer could not start: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, std::move(options), std::move(fonts), surface_);
}

HeadlessCanvas::~HeadlessCanvas() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessCanvas::DrawIfDirty(Scene& scene) {
  if (!renderer_) return false;
  bool drawn = renderer_->DrawIfDirty(scene);
  if (drawn) SDL_RenderFlush(sdlRenderer_);
  return drawn;
}

void HeadlessCanvas::Draw(Scene& scene) {
  if (!renderer_) return;
  renderer_->Draw(scene);
  SDL_RenderFlush(sdlRenderer_);
}

bool HeadlessCanvas::SaveScreenshot(const std::string& path) { return ScreenshotFile::Write(surface_, path); }

Pixel HeadlessCanvas::PixelAt(UI::Vec2 position) {
  int x = static_cast<int>(std::floor(position.x));
  int y = height_ - 1 - static_cast<int>(std::floor(position.y));
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  SDL_LockSurface(surface_);
  auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
  std::uint32_t value = row[x];
  SDL_UnlockSurface(surface_);
  Pixel pixel;
  SDL_GetRGBA(value, surface_->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
  return pixel;
}

}  // namespace Platform::Render
