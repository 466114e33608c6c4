#pragma once
// One texture per distinct label look: the label's laid-out pieces rendered with SDL_ttf into
// a single image, keyed by text, size, style, box (wrap width), alignment, colour and scale.
// An unchanged label therefore costs one copy per frame and no layout or glyph work; only its
// alpha (fades) is applied at draw time. The textures are held within a byte budget, least
// recently used first out (a label tweened in size makes a new look every frame), and unused
// ones are dropped after a while.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/FontSet.h"
#include "platform/render/LruCache.h"
#include "platform/render/PixelRect.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Platform::UI {
class RichTextLabel;
}

namespace Platform::Render {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // Offset of the image from the label rectangle's top-left corner, pixels.
  int offsetX = 0;
  int offsetY = 0;
};

class TextCache {
 public:
  static constexpr std::size_t kBudgetBytes = 24u << 20;

  TextCache(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts, std::size_t budgetBytes = kBudgetBytes);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  TextImage Get(const UI::RichTextLabel& label, float scale);
  // Where the label's image lies from its rectangle's top-left corner, in pixels, without
  // making it; empty when the label draws nothing.
  PixelRect Extent(const UI::RichTextLabel& label, float scale) const;
  std::size_t Size() const { return images_.Size(); }
  std::size_t Bytes() const { return images_.Bytes(); }
  std::uint64_t RenderedCount() const { return rendered_; }
  void MarkFrame(std::uint64_t frame) { images_.MarkFrame(frame); }
  void Trim();

 private:
  using Images = LruCache<TextImage>;
  // What a label looked like when its image was last found, so an unchanged label finds it
  // again without building its key.
  struct Recent {
    std::weak_ptr<void> life;
    std::uint64_t version = 0;
    std::uint64_t measurer = 0;
    std::uint32_t color = 0;
    float width = 0, height = 0, scale = 0;
    Images::Handle entry;
    std::uint64_t evicted = 0;  // the cache's eviction count when the handle was taken
  };

  static std::string KeyOf(const UI::RichTextLabel& label, float scale);
  TextImage Render(const UI::RichTextLabel& label, float scale);
  SDL_Texture* RenderIntoTexture(const UI::RichTextLabel& label, float scale, const PixelRect& extent);
  SDL_Texture* RenderThroughSurface(const UI::RichTextLabel& label, float scale, const PixelRect& extent);
  // Draws the label's laid-out pieces into `image`, which covers `extent` of the label.
  void Compose(const UI::RichTextLabel& label, float scale, const PixelRect& extent, SDL_Surface* image);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontSet> fonts_;
  Images images_;
  std::unordered_map<const UI::RichTextLabel*, Recent> recent_;
  std::uint64_t rendered_ = 0;
  bool drawIntoTexture_ = false;
};

}  // namespace Platform::Render
