#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/SliceGrid.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/WidgetTree.h"

namespace Platform::Render {
namespace {

constexpr std::uint64_t kTrimEvery = 60;

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

int Round(float value) { return static_cast<int>(std::lround(value)); }

bool IsSoftware(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  return target && SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// What a software `target` draws into: the caller's surface, or its window's. None for other
// renderers: they upload either byte order as it is, so converting would gain nothing.
std::uint32_t CanvasFormat(SDL_Renderer* target, SDL_Surface* softwareSurface) {
  if (softwareSurface) return softwareSurface->format->format;
  if (!IsSoftware(target)) return SDL_PIXELFORMAT_UNKNOWN;
  SDL_Window* window = SDL_RenderGetWindow(target);
  return window ? SDL_GetWindowPixelFormat(window) : static_cast<std::uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
}

void Modulate(SDL_Texture* texture, const UI::Color& color) {
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, RenderOptions options, std::shared_ptr<FontSet> fonts,
                   SDL_Surface* softwareSurface)
    : target_(target),
      softwareSurface_(softwareSurface),
      options_(std::move(options)),
      fonts_(std::move(fonts)),
      textures_(target, options_.assetsRoot, CanvasFormat(target, softwareSurface)),
      shapes_(target),
      texts_(target, fonts_, IsSoftware(target), softwareSurface) {}

bool Renderer::DrawIfDirty(Scene& scene) {
  if (!UI::Dirty::IsDirty()) {
    ++stats_.framesSkipped;
    return false;
  }
  Draw(scene);
  return true;
}

void Renderer::Draw(Scene& scene) {
  UI::Dirty::Clear();
  std::uint64_t frame = ++stats_.framesDrawn;
  textures_.MarkFrame(frame);
  shapes_.MarkFrame(frame);
  texts_.MarkFrame(frame);
  stats_.widgetsDrawn = 0;
  stats_.widgetsCovered = 0;
  stats_.drawCalls = 0;

  SDL_GetRendererOutputSize(target_, &outputWidth_, &outputHeight_);
  const PixelRect output{0, 0, outputWidth_, outputHeight_};
  area_ = contentArea_.Empty() ? output : contentArea_.Intersect(output);
  SDL_RenderSetClipRect(target_, nullptr);
  clipping_ = false;
  cleared_ = false;
  if (area_ != output) DrawLetterbox(output);

  CollectVisits(scene);
  Prefetch();
  FindCovered();
  for (std::size_t i = 0; i < visits_.size(); ++i) {
    if (!covered_[i]) DrawVisit(visits_[i]);
  }
  visits_.clear();
  SDL_RenderSetClipRect(target_, nullptr);
  if (!cleared_) Clear();

  if (frame % kTrimEvery == 0) {
    textures_.Trim();
    shapes_.Trim();
    texts_.Trim();
  }
  stats_.cachedBytes = textures_.Bytes() + shapes_.Bytes() + texts_.Bytes();
}

void Renderer::SetContentArea(const PixelRect& area) {
  if (area == contentArea_) return;
  contentArea_ = area;
  UI::Dirty::Mark();
}

bool Renderer::Letterboxed() const { return area_ != PixelRect{0, 0, outputWidth_, outputHeight_}; }

void Renderer::DrawLetterbox(const PixelRect& output) {
  // The bands on either side of the content: above and below it, then left and right of it.
  const PixelRect bands[] = {{0, 0, output.w, area_.y},
                             {0, area_.Bottom(), output.w, output.h - area_.Bottom()},
                             {0, area_.y, area_.x, area_.h},
                             {area_.Right(), area_.y, output.w - area_.Right(), area_.h}};
  const UI::Color& color = options_.letterboxColor;
  for (const PixelRect& band : bands) {
    if (band.Empty()) continue;
    const SDL_Rect rect{band.x, band.y, band.w, band.h};
    if (softwareSurface_) {
      FillDirect(rect, color);
      continue;
    }
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, Byte(color.r), Byte(color.g), Byte(color.b), 255);
    SDL_RenderFillRect(target_, &rect);
    ++stats_.drawCalls;
  }
}

void Renderer::Clear() {
  cleared_ = true;
  const UI::Color& clear = options_.clearColor;
  SDL_Rect clip;
  bool wasClipping = clipping_;
  if (wasClipping) {
    clip = SDL_Rect{clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h};
    SDL_RenderSetClipRect(target_, nullptr);
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  if (Letterboxed()) {
    // The letterbox keeps its own colour.
    const SDL_Rect area{area_.x, area_.y, area_.w, area_.h};
    SDL_RenderFillRect(target_, &area);
  } else {
    SDL_RenderClear(target_);
  }
  if (wasClipping) SDL_RenderSetClipRect(target_, &clip);
}

void Renderer::BeforeDrawing(const SDL_Rect& covers, bool opaque) {
  if (cleared_) return;
  // A backdrop over the whole content, opaque, hides the clear anyway: skip a pass over every
  // pixel.
  const bool unclipped = !clipping_ || clipPixels_ == area_;
  if (opaque && unclipped && covers.x <= area_.x && covers.y <= area_.y && covers.x + covers.w >= area_.Right() &&
      covers.y + covers.h >= area_.Bottom()) {
    cleared_ = true;
    return;
  }
  Clear();
}

PixelRect Renderer::ToPixels(const UI::Rect& rect, float scale) const {
  int left = area_.x + Round(rect.x * scale);
  int right = area_.x + Round((rect.x + rect.w) * scale);
  int top = area_.Bottom() - Round((rect.y + rect.h) * scale);
  int bottom = area_.Bottom() - Round(rect.y * scale);
  return {left, top, right - left, bottom - top};
}

void Renderer::SetClip(const UI::WidgetVisit& visit) {
  UI::Rect whole = visit.canvas.CanvasRect();
  bool clipped = visit.clip.x > whole.x || visit.clip.y > whole.y || visit.clip.Right() < whole.Right() ||
                 visit.clip.Top() < whole.Top();
  if (!clipped && !Letterboxed()) {
    if (clipping_) SDL_RenderSetClipRect(target_, nullptr);
    clipping_ = false;
    return;
  }
  // Letterboxed, nothing draws outside the content, not even what overflows its canvas.
  const UI::Rect clip = clipped ? visit.clip : whole;
  if (clipping_ && clip == currentClip_) return;
  PixelRect pixels = ToPixels(clip, visit.canvas.ScaleFactor()).Intersect(area_);
  SDL_Rect rect{pixels.x, pixels.y, pixels.w, pixels.h};
  SDL_RenderSetClipRect(target_, &rect);
  clipPixels_ = pixels;
  clipping_ = true;
  currentClip_ = clip;
}

void Renderer::CollectVisits(Scene& scene) {
  visits_.clear();
  UI::WidgetTree::Walk(scene, [this](const UI::WidgetVisit& visit) { visits_.push_back(visit); });
}

void Renderer::PrefetchImages(Scene& scene) {
  CollectVisits(scene);
  Prefetch();
  visits_.clear();
}

void Renderer::Prefetch() {
  // The images not held yet decode side by side while the first of them are drawn. The front
  // ones go first: finding what is covered starts from the front, and what lies under an
  // opaque page (the screens behind a new one) may never be drawn.
  for (auto visit = visits_.rbegin(); visit != visits_.rend(); ++visit) Prefetch(*visit);
}

void Renderer::Prefetch(const UI::WidgetVisit& visit) {
  if (visit.alpha <= 0.0f) return;
  auto* graphic = visit.object.GetComponent<UI::Graphic>();
  if (auto* image = dynamic_cast<UI::Image*>(graphic); image && image->Sprite()) {
    textures_.Prefetch(*image->Sprite());
  } else if (auto* raw = dynamic_cast<UI::RawImage*>(graphic); raw && raw->GetTexture()) {
    textures_.Prefetch(*raw->GetTexture());
  }
}

void Renderer::FindCovered() {
  // From the last drawn back: a widget wholly under what is drawn after it is left out.
  covers_.Clear();
  covered_.assign(visits_.size(), false);
  for (std::size_t i = visits_.size(); i-- > 0;) {
    PixelRect drawn = DrawnBounds(visits_[i]);
    if (drawn.Empty()) continue;
    // A picture with clear margins may lie under the covers where its rectangle does not.
    if (!covers_.Covers(drawn)) drawn = SpriteContentBounds(visits_[i], drawn);
    if (covers_.Covers(drawn)) {
      covered_[i] = true;
      ++stats_.widgetsCovered;
      continue;
    }
    AddOpaqueParts(visits_[i], covers_);
  }
}

PixelRect Renderer::SpriteContentBounds(const UI::WidgetVisit& visit, const PixelRect& drawn) {
  auto* image = dynamic_cast<UI::Image*>(visit.object.GetComponent<UI::Graphic>());  // the graphic drawn
  if (!image || !image->Sprite() || image->ImageType() != UI::Image::Type::Simple) return drawn;
  const auto content = textures_.VisibleContent(*image->Sprite());
  if (!content || content->width <= 0 || content->height <= 0) return drawn;
  LoadedTexture loaded;
  loaded.width = content->width;
  loaded.height = content->height;
  loaded.visible = content->visible;
  const PixelRect target = FittedTarget(*image, loaded, ToPixels(visit.rect.WorldRect(), visit.canvas.ScaleFactor()));
  if (loaded.visible.Empty()) return {};
  // Stretched edges rounded outwards, a pixel more on each side: never smaller than what shows.
  auto along = [](int start, int size, int texturePixel, int textureSize) {
    return start + static_cast<int>(static_cast<long long>(texturePixel) * size / textureSize);
  };
  const int left = along(target.x, target.w, loaded.visible.x, loaded.width) - 1;
  const int top = along(target.y, target.h, loaded.visible.y, loaded.height) - 1;
  const int right = along(target.x, target.w, loaded.visible.Right(), loaded.width) + 2;
  const int bottom = along(target.y, target.h, loaded.visible.Bottom(), loaded.height) + 2;
  return PixelRect{left, top, right - left, bottom - top}.Intersect(drawn);
}

PixelRect Renderer::VisibleArea(const UI::WidgetVisit& visit) const {
  UI::Rect whole = visit.canvas.CanvasRect();
  const bool clipped = visit.clip.x > whole.x || visit.clip.y > whole.y || visit.clip.Right() < whole.Right() ||
                       visit.clip.Top() < whole.Top();
  return clipped ? area_.Intersect(ToPixels(visit.clip, visit.canvas.ScaleFactor())) : area_;
}

PixelRect Renderer::DrawnBounds(const UI::WidgetVisit& visit) const {
  if (visit.alpha <= 0.0f) return {};
  auto* graphic = visit.object.GetComponent<UI::Graphic>();
  if (!graphic) return {};
  const float scale = visit.canvas.ScaleFactor();
  const PixelRect rect = ToPixels(visit.rect.WorldRect(), scale);
  if (auto* label = dynamic_cast<UI::RichTextLabel*>(graphic)) {
    if (label->Text().empty()) return {};
    PixelRect extent = texts_.Extent(*label, scale);
    extent.x += rect.x;
    extent.y += rect.y;
    return extent.Intersect(VisibleArea(visit));
  }
  // Images and raw images draw inside their rectangle.
  return rect.Intersect(VisibleArea(visit));
}

void Renderer::AddOpaqueParts(const UI::WidgetVisit& visit, CoverSet& covers) {
  auto* graphic = visit.object.GetComponent<UI::Graphic>();
  const PixelRect visible = VisibleArea(visit);
  if (auto* image = dynamic_cast<UI::Image*>(graphic)) {
    CoverSet own;
    AddOpaqueParts(*image, visit, own);
    for (const PixelRect& part : own.Parts()) covers.Add(part.Intersect(visible));
  } else if (auto* raw = dynamic_cast<UI::RawImage*>(graphic)) {
    const auto& texture = raw->GetTexture();
    if (!texture || (raw->Color() * raw->Tint()).a * visit.alpha < 1.0f) return;
    if (textures_.Get(*texture).opaque) {
      covers.Add(ToPixels(visit.rect.WorldRect(), visit.canvas.ScaleFactor()).Intersect(visible));
    }
  }
}

// Mirrors DrawImage: only what it paints with opaque pixels, whatever lay beneath.
void Renderer::AddOpaqueParts(const UI::Image& image, const UI::WidgetVisit& visit, CoverSet& covers) {
  UI::Color color = image.Color() * image.Tint();
  if (color.a * visit.alpha < 1.0f) return;
  const float scale = visit.canvas.ScaleFactor();
  const PixelRect rect = ToPixels(visit.rect.WorldRect(), scale);
  const float fill = image.ImageType() == UI::Image::Type::Filled ? image.DrawnFillAmount() : 1.0f;
  const int right = rect.x + Round(static_cast<float>(rect.w) * fill);
  const PixelRect filled{rect.x, rect.y, right - rect.x, rect.h};
  if (const auto& sprite = image.Sprite()) {
    const bool sliced = image.ImageType() == UI::Image::Type::Sliced;
    const LoadedTexture loaded = textures_.Get(*sprite, sliced ? &image.SliceBorder() : nullptr);
    if (loaded.texture) {
      if (image.ImageType() == UI::Image::Type::Simple) {
        if (loaded.opaque) covers.Add(FittedTarget(image, loaded, rect));
      } else if (loaded.opaque) {
        covers.Add(filled);
      } else if (sliced && loaded.slicedWith == image.SliceBorder()) {
        // The centre and the four edges: a cross of two bands.
        const auto opaque = [&](std::size_t part) { return loaded.slices[part].opaque; };
        if (!opaque(1) || !opaque(3) || !opaque(4) || !opaque(5) || !opaque(7)) return;
        const SliceGrid grid =
            SliceGrid::Of(image.SliceBorder(), loaded.width, loaded.height, rect.x, rect.y, rect.w, rect.h, scale);
        covers.Add({grid.targetX[0], grid.targetY[1], grid.targetX[3] - grid.targetX[0], grid.targetY[2] - grid.targetY[1]});
        covers.Add({grid.targetX[1], grid.targetY[0], grid.targetX[2] - grid.targetX[1], grid.targetY[3] - grid.targetY[0]});
      }
      return;
    }
  }
  int radius = Round(image.CornerRadius() * scale);
  if (const auto& gradient = image.Gradient()) {
    if (radius <= 0 && gradient->top.a >= 1.0f && gradient->bottom.a >= 1.0f) covers.Add(filled);
    return;
  }
  radius = std::min(radius, std::min(rect.w, rect.h) / 2);
  if (radius <= 0) {
    covers.Add(filled);
    return;
  }
  // The straight parts of a rounded rectangle, as DrawRoundedShape fills them.
  covers.Add(PixelRect{rect.x + radius, rect.y, rect.w - 2 * radius, rect.h}.Intersect(filled));
  covers.Add(PixelRect{rect.x, rect.y + radius, rect.w, rect.h - 2 * radius}.Intersect(filled));
}

void Renderer::DrawVisit(const UI::WidgetVisit& visit) {
  if (visit.alpha <= 0.0f) return;
  // One graphic per object is drawn: the first.
  auto* graphic = visit.object.GetComponent<UI::Graphic>();
  if (!graphic) return;
  SetClip(visit);
  if (auto* image = dynamic_cast<UI::Image*>(graphic)) {
    DrawImage(*image, visit);
  } else if (auto* label = dynamic_cast<UI::RichTextLabel*>(graphic)) {
    DrawLabel(*label, visit);
  } else if (auto* raw = dynamic_cast<UI::RawImage*>(graphic)) {
    DrawRawImage(*raw, visit);
  }
}

void Renderer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target) {
  if (target.w <= 0 || target.h <= 0) return;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  std::uint8_t alpha = 255;
  SDL_GetTextureAlphaMod(texture, &alpha);
  BeforeDrawing(target, blend == SDL_BLENDMODE_NONE && alpha == 255);
  SDL_RenderCopy(target_, texture, source, &target);
  ++stats_.drawCalls;
}

void Renderer::DrawImage(const UI::Image& image, const UI::WidgetVisit& visit) {
  UI::Color color = image.Color() * image.Tint();
  color.a *= visit.alpha;
  if (color.a <= 0.0f) return;
  float scale = visit.canvas.ScaleFactor();
  PixelRect rect = ToPixels(visit.rect.WorldRect(), scale);
  if (rect.w <= 0 || rect.h <= 0) return;
  float fill = image.ImageType() == UI::Image::Type::Filled ? image.DrawnFillAmount() : 1.0f;
  if (fill <= 0.0f) return;
  ++stats_.widgetsDrawn;
  if (const auto& sprite = image.Sprite()) {
    const bool sliced = image.ImageType() == UI::Image::Type::Sliced;
    LoadedTexture loaded = textures_.Get(*sprite, sliced ? &image.SliceBorder() : nullptr);
    if (loaded.texture) {
      DrawSprite(image, loaded, rect, fill, color, scale);
      return;
    }
  }
  int radius = Round(image.CornerRadius() * scale);
  int right = rect.x + Round(static_cast<float>(rect.w) * fill);
  const auto& gradient = image.Gradient();
  if (!gradient) {
    DrawRoundedShape(rect, radius, right, color);
    return;
  }
  if (softwareSurface_ && radius <= 0 && DrawGradientDirect(rect, right, *gradient, color)) return;
  SDL_Texture* shape = shapes_.Get(rect.w, rect.h, radius, gradient);
  if (!shape) return;
  bool opaque = radius <= 0 && gradient->top.a >= 1.0f && gradient->bottom.a >= 1.0f && color.a >= 1.0f;
  SDL_SetTextureBlendMode(shape, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Modulate(shape, color);
  SDL_Rect source{0, 0, right - rect.x, rect.h};
  Copy(shape, &source, SDL_Rect{rect.x, rect.y, right - rect.x, rect.h});
}

void Renderer::Fill(SDL_Rect target, int right, const UI::Color& color) {
  target.w = std::min(target.w, right - target.x);
  if (target.w <= 0 || target.h <= 0) return;
  BeforeDrawing(target, color.a >= 1.0f);
  if (softwareSurface_ && color.a >= 1.0f) {
    FillDirect(target, color);
    return;
  }
  SDL_SetRenderDrawBlendMode(target_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderFillRect(target_, &target);
  ++stats_.drawCalls;
}

void Renderer::FillDirect(SDL_Rect target, const UI::Color& color) {
  FillDirect(target, Byte(color.r), Byte(color.g), Byte(color.b));
}

void Renderer::FillDirect(SDL_Rect target, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  int left = std::max(target.x, 0);
  int top = std::max(target.y, 0);
  int right = std::min(target.x + target.w, softwareSurface_->w);
  int bottom = std::min(target.y + target.h, softwareSurface_->h);
  if (clipping_) {
    left = std::max(left, clipPixels_.x);
    top = std::max(top, clipPixels_.y);
    right = std::min(right, clipPixels_.x + clipPixels_.w);
    bottom = std::min(bottom, clipPixels_.y + clipPixels_.h);
  }
  if (left >= right || top >= bottom) return;
  SDL_RenderFlush(target_);  // earlier queued drawing goes first
  std::uint32_t value = SDL_MapRGBA(softwareSurface_->format, red, green, blue, 255);
  auto* base = static_cast<std::uint8_t*>(softwareSurface_->pixels);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + y * softwareSurface_->pitch);
    std::fill(row + left, row + right, value);
  }
  ++stats_.drawCalls;
}

bool Renderer::DrawGradientDirect(const PixelRect& rect, int right, const UI::Gradient& gradient,
                                  const UI::Color& color) {
  if (gradient.top.a < 1.0f || gradient.bottom.a < 1.0f || color.a < 1.0f) return false;
  SDL_Rect whole{rect.x, rect.y, right - rect.x, rect.h};
  if (whole.w <= 0 || whole.h <= 0) return true;
  BeforeDrawing(whole, true);
  const UI::Color& a = gradient.top;
  const UI::Color& b = gradient.bottom;
  for (int y = 0; y < rect.h; ++y) {
    // Same rows as the shape textures: top colour on the first row, bottom on the last.
    float t = rect.h > 1 ? static_cast<float>(y) / static_cast<float>(rect.h - 1) : 0.0f;
    UI::Color row{(a.r + (b.r - a.r) * t) * color.r, (a.g + (b.g - a.g) * t) * color.g,
                  (a.b + (b.b - a.b) * t) * color.b, 1.0f};
    FillDirect(SDL_Rect{whole.x, whole.y + y, whole.w, 1}, row);
  }
  stats_.drawCalls -= rect.h - 1;
  return true;
}

void Renderer::DrawRoundedShape(const PixelRect& rect, int radius, int right, const UI::Color& color) {
  radius = std::min(radius, std::min(rect.w, rect.h) / 2);
  SDL_Texture* corners = radius > 0 ? shapes_.Corners(radius) : nullptr;
  if (!corners) {
    Fill(SDL_Rect{rect.x, rect.y, rect.w, rect.h}, right, color);
    return;
  }
  // Straight parts are plain fills (fast, and opaque when the colour is); only the four
  // corner squares blend.
  int r = radius;
  Fill(SDL_Rect{rect.x + r, rect.y, rect.w - 2 * r, rect.h}, right, color);
  Fill(SDL_Rect{rect.x, rect.y + r, r, rect.h - 2 * r}, right, color);
  Fill(SDL_Rect{rect.x + rect.w - r, rect.y + r, r, rect.h - 2 * r}, right, color);
  Modulate(corners, color);
  const struct {
    int dx, dy, sx, sy;
  } quarters[] = {{0, 0, 0, 0}, {rect.w - r, 0, r, 0}, {0, rect.h - r, 0, r}, {rect.w - r, rect.h - r, r, r}};
  for (const auto& q : quarters) {
    int width = std::min(r, right - (rect.x + q.dx));
    if (width <= 0) continue;
    SDL_Rect source{q.sx, q.sy, width, r};
    Copy(corners, &source, SDL_Rect{rect.x + q.dx, rect.y + q.dy, width, r});
  }
}

void Renderer::DrawSprite(const UI::Image& image, const LoadedTexture& sprite, const PixelRect& rect, float fill,
                          const UI::Color& color, float scale) {
  Modulate(sprite.texture, color);
  SDL_SetTextureBlendMode(sprite.texture, sprite.opaque && color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  switch (image.ImageType()) {
    case UI::Image::Type::Filled: {
      SDL_Rect source{0, 0, Round(static_cast<float>(sprite.width) * fill), sprite.height};
      Copy(sprite.texture, &source, SDL_Rect{rect.x, rect.y, Round(static_cast<float>(rect.w) * fill), rect.h});
      return;
    }
    case UI::Image::Type::Simple: {
      const PixelRect target = FittedTarget(image, sprite, rect);
      Copy(sprite.texture, nullptr, SDL_Rect{target.x, target.y, target.w, target.h});
      return;
    }
    case UI::Image::Type::Sliced: break;
  }
  DrawSliced(image.SliceBorder(), sprite, rect, scale);
}

PixelRect Renderer::FittedTarget(const UI::Image& image, const LoadedTexture& sprite, const PixelRect& rect) {
  if (!image.PreserveAspect() || sprite.width <= 0 || sprite.height <= 0) return rect;
  const float fit = std::min(static_cast<float>(rect.w) / static_cast<float>(sprite.width),
                             static_cast<float>(rect.h) / static_cast<float>(sprite.height));
  PixelRect target;
  target.w = Round(static_cast<float>(sprite.width) * fit);
  target.h = Round(static_cast<float>(sprite.height) * fit);
  target.x = rect.x + (rect.w - target.w) / 2;
  target.y = rect.y + (rect.h - target.h) / 2;
  return target;
}

void Renderer::DrawSliced(const UI::SliceBorder& border, const LoadedTexture& sprite, const PixelRect& rect,
                          float scale) {
  const SliceGrid grid = SliceGrid::Of(border, sprite.width, sprite.height, rect.x, rect.y, rect.w, rect.h, scale);
  const bool looked = sprite.slicedWith == border;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(sprite.texture, &blend);
  std::uint8_t alpha = 255;
  SDL_GetTextureAlphaMod(sprite.texture, &alpha);
  for (int part = 0; part < 9; ++part) {
    const auto [sx, sy, sw, sh] = grid.Source(part);
    const auto [tx, ty, tw, th] = grid.Target(part);
    if (sw <= 0 || sh <= 0) continue;
    const RegionLook* look = looked ? &sprite.slices[static_cast<std::size_t>(part)] : nullptr;
    const bool opaque = look && look->opaque && alpha == 255;
    // A stretched part of one opaque colour is that colour, tinted the way SDL tints copies.
    if (opaque && look->uniform && softwareSurface_) {
      FillSameAsCopy(SDL_Rect{tx, ty, tw, th}, sprite.texture, *look);
      continue;
    }
    // Opaque parts need no blending, whatever the rest of the sprite needs.
    SDL_SetTextureBlendMode(sprite.texture, opaque ? SDL_BLENDMODE_NONE : blend);
    SDL_Rect source{sx, sy, sw, sh};
    Copy(sprite.texture, &source, SDL_Rect{tx, ty, tw, th});
  }
  SDL_SetTextureBlendMode(sprite.texture, blend);
}

void Renderer::FillSameAsCopy(const SDL_Rect& target, SDL_Texture* texture, const RegionLook& look) {
  if (target.w <= 0 || target.h <= 0) return;
  std::uint8_t r = 255, g = 255, b = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  auto tint = [](std::uint8_t value, std::uint8_t by) { return static_cast<std::uint8_t>(value * by / 255); };
  BeforeDrawing(target, true);
  FillDirect(target, tint(look.r, r), tint(look.g, g), tint(look.b, b));
}

void Renderer::DrawRawImage(const UI::RawImage& image, const UI::WidgetVisit& visit) {
  const auto& texture = image.GetTexture();
  if (!texture) return;
  UI::Color color = image.Color() * image.Tint();
  color.a *= visit.alpha;
  if (color.a <= 0.0f) return;
  LoadedTexture loaded = textures_.Get(*texture);
  if (!loaded.texture) return;
  PixelRect rect = ToPixels(visit.rect.WorldRect(), visit.canvas.ScaleFactor());
  ++stats_.widgetsDrawn;
  Modulate(loaded.texture, color);
  SDL_SetTextureBlendMode(loaded.texture, loaded.opaque && color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Copy(loaded.texture, nullptr, SDL_Rect{rect.x, rect.y, rect.w, rect.h});
}

void Renderer::DrawLabel(const UI::RichTextLabel& label, const UI::WidgetVisit& visit) {
  UI::Color tint = label.Tint();
  tint.a *= label.Color().a * visit.alpha;
  if (tint.a <= 0.0f || label.Text().empty()) return;
  float scale = visit.canvas.ScaleFactor();
  const TextImage& text = texts_.Get(label, scale);
  if (!text.texture && text.pieces.empty()) return;
  PixelRect rect = ToPixels(visit.rect.WorldRect(), scale);
  ++stats_.widgetsDrawn;
  const SDL_Rect target{rect.x + text.offsetX, rect.y + text.offsetY, text.width, text.height};
  if (!text.pieces.empty()) {
    BlendDirect(text.pieces, target.x, target.y, tint);
    return;
  }
  Modulate(text.texture, tint);
  Copy(text.texture, nullptr, target);
}

void Renderer::BlendDirect(const std::vector<TextPiece>& pieces, int left, int top, const UI::Color& tint) {
  BeforeDrawing(SDL_Rect{left, top, 0, 0}, false);
  SDL_RenderFlush(target_);  // earlier queued drawing goes first
  // The software renderer sets the surface's clip for its own drawing; it gets it back.
  SDL_Rect rendererClip;
  SDL_GetClipRect(softwareSurface_, &rendererClip);
  const SDL_Rect clip{clipPixels_.x, clipPixels_.y, clipPixels_.w, clipPixels_.h};
  SDL_SetClipRect(softwareSurface_, clipping_ ? &clip : nullptr);
  for (const TextPiece& piece : pieces) {
    SDL_SetSurfaceColorMod(piece.surface, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetSurfaceAlphaMod(piece.surface, Byte(tint.a));
    SDL_Rect target{left + piece.x, top + piece.y, piece.surface->w, piece.surface->h};
    SDL_BlitSurface(piece.surface, nullptr, softwareSurface_, &target);
    ++stats_.drawCalls;
  }
  SDL_SetClipRect(softwareSurface_, &rendererClip);
}

}  // namespace Platform::Render
