#pragma once
// Textures of the shapes images draw without a sprite: corner discs of rounded rectangles and
// whole gradient shapes (rounded or not), rendered once per size, radius and gradient and then
// only copied 1:1, which keeps the software renderer on its fast path. Corner discs are white
// (the image's colour tints them when drawn); gradient shapes hold their colours. A shape is
// opaque when it has no corners and its gradient no transparency: it is then copied without
// blending. The textures are held within a byte budget, least recently used first out.
#include <cstdint>
#include <optional>
#include <string>
#include "platform/render/LruCache.h"
#include "platform/ui/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Render {

class ShapeCache {
 public:
  static constexpr std::size_t kBudgetBytes = 16u << 20;

  explicit ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes = kBudgetBytes);
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // A whole shape of this pixel size (used for gradients, which need every row's colour).
  SDL_Texture* Get(int width, int height, int radius, const std::optional<UI::Gradient>& gradient);
  // A white anti-aliased disc of diameter 2 x radius: its quarters are the corners of every
  // plain rounded rectangle with that radius, whose straight parts are plain fills.
  SDL_Texture* Corners(int radius);
  std::size_t Size() const { return shapes_.Size(); }
  std::size_t Bytes() const { return shapes_.Bytes(); }
  void MarkFrame(std::uint64_t frame) { shapes_.MarkFrame(frame); }
  // Drops shapes unused for a while.
  void Trim() { shapes_.Trim(); }

 private:
  SDL_Texture* Render(int width, int height, int radius, const std::optional<UI::Gradient>& gradient);

  SDL_Renderer* renderer_;
  LruCache<SDL_Texture*> shapes_;
};

}  // namespace Platform::Render
