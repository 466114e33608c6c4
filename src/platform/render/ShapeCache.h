#pragma once
// Textures of the shapes images draw without a sprite: corner discs of rounded rectangles and
// whole gradient shapes (rounded or not), rendered once per size, radius and gradient and then
// only copied 1:1, which keeps the software renderer on its fast path. Corner discs are white
// (the image's colour tints them when drawn); gradient shapes hold their colours. A shape is
// opaque when it has no corners and its gradient no transparency: it is then copied without
// blending.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/ui/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Render {

class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // A whole shape of this pixel size (used for gradients, which need every row's colour).
  SDL_Texture* Get(int width, int height, int radius, const std::optional<UI::Gradient>& gradient);
  // A white anti-aliased disc of diameter 2 x radius: its quarters are the corners of every
  // plain rounded rectangle with that radius, whose straight parts are plain fills.
  SDL_Texture* Corners(int radius);
  std::size_t Size() const { return shapes_.size(); }
  void MarkFrame(std::uint64_t frame) { frame_ = frame; }
  // Drops shapes unused for a while once the cache holds more than a few screens' worth.
  void Trim(std::uint64_t currentFrame);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };

  SDL_Texture* Render(int width, int height, int radius, const std::optional<UI::Gradient>& gradient);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> shapes_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace Platform::Render
