#pragma once
// The headless backend: draws the widget tree with SDL's software renderer into an
// offscreen image of a fixed size (by default the test phone's 1080 x 1920) and writes PNG
// screenshots. Needs no display (works with SDL_VIDEODRIVER=dummy).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/FontSet.h"
#include "platform/render/Pixel.h"
#include "platform/render/PixelMemory.h"
#include "platform/render/RenderOptions.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Vec2.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Platform {
class Scene;
}

namespace Platform::Render {

class HeadlessCanvas {
 public:
  HeadlessCanvas(int width, int height, RenderOptions options, std::shared_ptr<FontSet> fonts);
  ~HeadlessCanvas();
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  bool IsValid() const { return renderer_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  bool DrawIfDirty(Scene& scene);
  void Draw(Scene& scene);
  // Writes what was last drawn as a PNG, making the folder if needed; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);
  // The drawn colour at a pixel position, origin at the bottom left like input positions.
  Pixel PixelAt(UI::Vec2 position);
  Renderer& GetRenderer() { return *renderer_; }

 private:
  int width_;
  int height_;
  PixelMemory pixels_;  // outlives the surface that draws into it
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace Platform::Render
