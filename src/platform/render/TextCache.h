#pragma once
// One image per distinct label look: the label's laid-out pieces rendered with SDL_ttf, keyed
// by text, size, style, box (wrap width), alignment, colour and scale. An unchanged label
// therefore costs one copy per frame and no layout or glyph work; only its alpha (fades) is
// applied at draw time. The images are held within a byte budget, least recently used first
// out (a label tweened in size makes a new look every frame), and unused ones are dropped
// after a while.
//
// The image is a texture, except on a software canvas the caller owns: there each line stays
// the surface SDL_ttf drew it into and is blended straight onto the canvas. That makes no
// label-sized image to allocate, clear, compose into and blend (the consent text's 2.5 MB
// image cost about 3 ms of the first frame), and blends only the lines' pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

// A line (or a run of one style) of a label, where it lies in the label's image.
struct TextPiece {
  SDL_Surface* surface = nullptr;  // ARGB8888
  int x = 0;
  int y = 0;
};

struct TextImage {
  SDL_Texture* texture = nullptr;
  // On a canvas the caller owns, in place of the texture: drawn in order.
  std::vector<TextPiece> pieces;
  int width = 0;
  int height = 0;
  // Offset of the image from the label rectangle's top-left corner, pixels.
  int offsetX = 0;
  int offsetY = 0;
};

class TextCache {
 public:
  static constexpr std::size_t kBudgetBytes = 24u << 20;

  // `softwareRenderer`: `renderer` is SDL's software renderer, whose streaming textures are
  // plain memory that text can be drawn straight into. `canvas`: the surface it draws into, when
  // the caller owns it and the labels' lines can be blended straight onto it (TextImage::pieces).
  TextCache(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts, bool softwareRenderer,
            SDL_Surface* canvas = nullptr, std::size_t budgetBytes = kBudgetBytes);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Valid until the next call; empty (no texture, no pieces) when the label draws nothing.
  const TextImage& Get(const UI::RichTextLabel& label, float scale);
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
  // The label's pieces as surfaces of their own, placed in `extent`.
  std::vector<TextPiece> Pieces(const UI::RichTextLabel& label, float scale, const PixelRect& extent);
  // Calls `draw` with each piece of the label as SDL_ttf draws it, placed in `extent` (its
  // surface is the caller's to free).
  template <class Draw>
  void EachPiece(const UI::RichTextLabel& label, float scale, const PixelRect& extent, Draw&& draw);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontSet> fonts_;
  Images images_;
  std::unordered_map<const UI::RichTextLabel*, Recent> recent_;
  std::uint64_t rendered_ = 0;
  const bool drawIntoTexture_;
  const bool drawPieces_;
  TextImage none_;
};

}  // namespace Platform::Render
