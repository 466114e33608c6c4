#pragma once
// The one drawing path for the widget tree, used by the window and the headless backend alike.
// It walks the UI in drawing order (WidgetTree) and draws every active Image, RawImage and
// RichTextLabel with its colour, tint and canvas-group alpha, clipped by scroll viewports.
// Images: plain rectangles are filled; rounded and gradient ones are copied from cached
// shape textures; sprites are copied (stretched, aspect-fitted, 9-sliced or filled from the
// left). A sprite that fails to load falls back to the plain colour shape. Corner radius and
// gradient apply to images without a sprite. Labels are copied from cached text textures.
// DrawIfDirty draws only when the UI has changed (UI::Dirty) and clears the flag.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/CoverSet.h"
#include "platform/render/FontSet.h"
#include "platform/render/PixelRect.h"
#include "platform/render/RenderOptions.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WidgetTree.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

namespace Platform {
class Scene;
}

namespace Platform::UI {
struct SliceBorder;
class Image;
class RawImage;
class RichTextLabel;
}  // namespace Platform::UI

namespace Platform::Render {

class Renderer {
 public:
  // `softwareSurface`: the surface a software renderer draws into, when the caller owns it;
  // opaque fills then write it directly (SDL's own fill is slow for small rectangles).
  Renderer(SDL_Renderer* target, RenderOptions options, std::shared_ptr<FontSet> fonts,
           SDL_Surface* softwareSurface = nullptr);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws when something changed; false (and nothing drawn) otherwise.
  bool DrawIfDirty(Scene& scene);
  // Draws the whole UI now (the caller presents).
  void Draw(Scene& scene);
  // Starts decoding, in the background, the images of the widgets shown now (before a first
  // frame, while the scene starts).
  void PrefetchImages(Scene& scene);
  const RenderStats& Stats() const { return stats_; }
  // Images, shapes and label images the caches hold now (long runs check they stay bounded).
  std::size_t CachedItems() const { return textures_.Size() + shapes_.Size() + texts_.Size(); }
  // The part of the target the UI draws in, in target pixels (empty: all of it). Around it the
  // target shows the letterbox colour.
  void SetContentArea(const PixelRect& area);

 private:
  // Every widget to draw, back to front, into visits_.
  void CollectVisits(Scene& scene);
  void Prefetch();
  void Prefetch(const UI::WidgetVisit& visit);
  void FindCovered();
  void DrawVisit(const UI::WidgetVisit& visit);
  // The pixels a visit may change (empty: none), and those it paints over opaquely.
  PixelRect DrawnBounds(const UI::WidgetVisit& visit) const;
  void AddOpaqueParts(const UI::WidgetVisit& visit, CoverSet& covers);
  void AddOpaqueParts(const UI::Image& image, const UI::WidgetVisit& visit, CoverSet& covers);
  PixelRect VisibleArea(const UI::WidgetVisit& visit) const;
  // `drawn` narrowed to where a plain sprite's pixels that are not wholly transparent land.
  PixelRect SpriteContentBounds(const UI::WidgetVisit& visit, const PixelRect& drawn);
  void DrawImage(const UI::Image& image, const UI::WidgetVisit& visit);
  void DrawRawImage(const UI::RawImage& image, const UI::WidgetVisit& visit);
  void DrawLabel(const UI::RichTextLabel& label, const UI::WidgetVisit& visit);
  // A plain (optionally rounded) rectangle, cut off at pixel column `right` (filled images).
  void DrawRoundedShape(const PixelRect& rect, int radius, int right, const UI::Color& color);
  void Fill(SDL_Rect target, int right, const UI::Color& color);
  void DrawSprite(const UI::Image& image, const LoadedTexture& sprite, const PixelRect& rect, float fill,
                  const UI::Color& color, float scale);
  void DrawSliced(const UI::SliceBorder& border, const LoadedTexture& sprite, const PixelRect& rect, float scale);
  // Fills with a uniform part's colour as a copy of it with the texture's colour modulation.
  void FillSameAsCopy(const SDL_Rect& target, SDL_Texture* texture, const RegionLook& look);
  static PixelRect FittedTarget(const UI::Image& image, const LoadedTexture& sprite, const PixelRect& rect);
  void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target);
  void SetClip(const UI::WidgetVisit& visit);
  PixelRect ToPixels(const UI::Rect& rect, float scale) const;

  // A label's lines, blended straight onto the software surface.
  void BlendDirect(const std::vector<TextPiece>& pieces, int left, int top, const UI::Color& tint);
  void FillDirect(SDL_Rect target, const UI::Color& color);
  void FillDirect(SDL_Rect target, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  bool DrawGradientDirect(const PixelRect& rect, int right, const UI::Gradient& gradient, const UI::Color& color);
  // Clears the target before the first drawing, unless that drawing covers it all opaquely.
  void BeforeDrawing(const SDL_Rect& covers, bool opaque);
  void Clear();
  bool Letterboxed() const;
  void DrawLetterbox(const PixelRect& output);

  SDL_Renderer* target_;
  SDL_Surface* softwareSurface_;
  RenderOptions options_;
  std::shared_ptr<FontSet> fonts_;
  TextureCache textures_;
  ShapeCache shapes_;
  TextCache texts_;
  RenderStats stats_;
  std::vector<UI::WidgetVisit> visits_;  // of the draw under way, in drawing order
  std::vector<bool> covered_;             // which of them later drawing paints over
  CoverSet covers_;
  int outputHeight_ = 0;
  int outputWidth_ = 0;
  PixelRect contentArea_{0, 0, 0, 0};  // as set; empty: the whole target
  PixelRect area_{0, 0, 0, 0};         // of the draw under way, within the target
  bool clipping_ = false;
  bool cleared_ = false;
  UI::Rect currentClip_;
  PixelRect clipPixels_{0, 0, 0, 0};
};

}  // namespace Platform::Render
