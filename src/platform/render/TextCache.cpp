/*
 * Turns a label into drawable images and hands the same image back while its look stays the same.
 * Get first compares the label with what it noted last time, then searches by a key built from the
 * look, and renders when neither finds an image. Render measures the pixel area with Extent and
 * then makes separate surfaces, a texture written in place, or a texture uploaded from a surface.
 * All three ways run through EachPiece, so they share fonts, colours and positions. The image
 * cache owns the results, and recent_ holds only handles into it.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TextMeasurer.h"

namespace Platform::Render {
namespace {

constexpr std::uint64_t kKeepFrames = 300;
constexpr int kPadding = 2;  // room for glyphs that overhang their advance

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Straight-alpha "over" of a glyph image onto the label image (both ARGB8888).
void Composite(SDL_Surface* glyphs, SDL_Surface* target, int left, int top) {
  SDL_LockSurface(glyphs);
  SDL_LockSurface(target);
  for (int y = 0; y < glyphs->h; ++y) {
    int ty = top + y;
    // Rows and columns that fall outside the target are skipped, so a glyph reaching past the
    // image cannot write beyond its memory.
    if (ty < 0 || ty >= target->h) continue;
    auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch);
    for (int x = 0; x < glyphs->w; ++x) {
      int tx = left + x;
      if (tx < 0 || tx >= target->w) continue;
      std::uint32_t s = src[x];
      std::uint32_t sa = s >> 24;
      if (sa == 0) continue;
      std::uint32_t d = dst[tx];
      std::uint32_t da = d >> 24;
      // An opaque source pixel hides what lies below and an empty target pixel adds nothing, so
      // both cases are a plain copy.
      if (sa == 255 || da == 0) {
        dst[tx] = s;
        continue;
      }
      // Here `sa` is at least 1, so `outA` is never zero as a divisor. With both alphas 128 it is
      // 128 + 128 * 127 / 255 = 191, and a source channel of 255 over 0 gives 255 * 128 / 191 =
      // 170.
      std::uint32_t outA = sa + da * (255 - sa) / 255;
      auto channel = [&](int shift) {
        std::uint32_t sc = (s >> shift) & 0xFF;
        std::uint32_t dc = (d >> shift) & 0xFF;
        return ((sc * sa + dc * da * (255 - sa) / 255) / outA) & 0xFF;
      };
      dst[tx] = (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
  SDL_UnlockSurface(target);
  SDL_UnlockSurface(glyphs);
}

// `over` composited onto `under` in one surface holding both (an underline and its words fade
// as one); frees what it was given.
TextPiece Stack(TextPiece under, TextPiece over) {
  // The new surface spans the bounding box of both pieces, and the result's position is that box's
  // top-left corner.
  const int left = std::min(under.x, over.x);
  const int top = std::min(under.y, over.y);
  const int right = std::max(under.x + under.surface->w, over.x + over.surface->w);
  const int bottom = std::max(under.y + under.surface->h, over.y + over.surface->h);
  SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without memory for the joint surface, the lower piece is returned alone and the upper one is
  // freed, so the caller still has exactly one surface to free.
  if (!both) {
    SDL_FreeSurface(over.surface);
    return under;
  }
  SDL_FillRect(both, nullptr, 0);
  for (const TextPiece& part : {under, over}) {
    Composite(part.surface, both, part.x - left, part.y - top);
    SDL_FreeSurface(part.surface);
  }
  return TextPiece{both, left, top};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts, bool softwareRenderer,
                     SDL_Surface* canvas, std::size_t budgetBytes)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      images_(budgetBytes, kKeepFrames,
              [](TextImage& image) {
                // An image holds either a texture or pieces, and the cache is their owner: callers
                // of Get must not free them.
                if (image.texture) SDL_DestroyTexture(image.texture);
                for (const TextPiece& piece : image.pieces) SDL_FreeSurface(piece.surface);
              }),
      // A software renderer's streaming texture is plain memory: text is drawn straight into it,
      // with no image of its own to allocate, clear and copy. Other renderers upload an image.
      drawIntoTexture_(softwareRenderer),
      drawPieces_(canvas != nullptr) {}

// Whatever changes the pixels must be part of this key, or two looks would share one image.
// Colours enter as bytes, so differences too small to show share an entry, and a change in the
// measurer's generation leads to new keys. Alpha stays out because the image is made at full label
// opacity.
std::string TextCache::KeyOf(const UI::RichTextLabel& label, float scale) {
  UI::Rect box = label.Transform().WorldRect();
  const UI::Color& color = label.Color();
  std::string key;
  key.reserve(label.Text().size() + 96);
  key += label.Text();
  key += '\x1f';
  key += std::to_string(label.FontSize()) + (label.Bold() ? "b" : "n") + (label.Wrapping() ? "w" : "-") +
         (label.RichText() ? "r" : "p") + std::to_string(static_cast<int>(label.Horizontal())) +
         std::to_string(static_cast<int>(label.Vertical())) + std::to_string(label.LineSpacing());
  key += '|' + std::to_string(box.w) + 'x' + std::to_string(box.h) + '@' + std::to_string(scale);
  key += '|' + std::to_string(Byte(color.r)) + ',' + std::to_string(Byte(color.g)) + ',' + std::to_string(Byte(color.b));
  key += '|' + std::to_string(UI::TextMeasurer::Generation());
  return key;
}

const TextImage& TextCache::Get(const UI::RichTextLabel& label, float scale) {
  UI::Rect box = label.Transform().WorldRect();
  const UI::Color& c = label.Color();
  std::uint32_t color = (static_cast<std::uint32_t>(Byte(c.r)) << 16) | (static_cast<std::uint32_t>(Byte(c.g)) << 8) |
                        Byte(c.b);
  std::uint64_t measurer = UI::TextMeasurer::Generation();
  Recent& recent = recent_[&label];
  // A handle is used again only if nothing was evicted since it was taken, as its entry might be
  // gone. Labels are found by address, so the life token must also have the same owner: a new
  // label at a freed label's address fails that test. A fresh Recent has an expired token and
  // fails too. The eviction count is noted after the insertion, so evictions made by that
  // insertion do not spoil the next comparison.
  bool same = recent.evicted == images_.Evicted() && !recent.life.expired() &&
              !recent.life.owner_before(label.LifeToken()) && !label.LifeToken().owner_before(recent.life) &&
              recent.version == label.Version() && recent.measurer == measurer && recent.color == color &&
              recent.width == box.w && recent.height == box.h && recent.scale == scale;
  if (same) return images_.Use(recent.entry);
  Images::Handle entry = images_.FindOrInsert(KeyOf(label, scale), [&] {
    TextImage image = Render(label, scale);
    // The cost is four bytes per pixel: a 200 by 50 texture counts as 40,000. Pieces count by
    // their own surfaces, not by the label's whole area, and an empty image costs nothing.
    std::size_t pixels = image.texture ? static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) : 0;
    for (const TextPiece& piece : image.pieces) {
      pixels += static_cast<std::size_t>(piece.surface->w) * static_cast<std::size_t>(piece.surface->h);
    }
    return std::pair{std::move(image), pixels * 4u};
  });
  // `recent` may point into recent_ still: evictions only touch images_.
  recent = Recent{label.LifeToken(), label.Version(), measurer, color, box.w, box.h, scale, entry, images_.Evicted()};
  return entry->value;
}

PixelRect TextCache::Extent(const UI::RichTextLabel& label, float scale) const {
  const UI::TextLayout& layout = label.Layout();
  if (layout.Pieces().empty() || !fonts_->Available()) return {};
  // The first piece replaces these extremes; the check above ensures there is one.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const auto& piece : layout.Pieces()) {
    minX = std::min(minX, piece.x * scale);
    maxX = std::max(maxX, (piece.x + piece.width) * scale);
    minY = std::min(minY, piece.top * scale);
    maxY = std::max(maxY, (piece.top + piece.lineHeight) * scale);
  }
  PixelRect extent;
  // Flooring the near edge and raising the far one keeps partly covered pixels inside. A piece at
  // x 10.3, 50 wide, at scale 2 covers 20.6 to 120.6, which gives x = 20 - 2 = 18 and w = 121 + 2
  // - 18 = 105.
  extent.x = static_cast<int>(std::floor(minX)) - kPadding;
  extent.y = static_cast<int>(std::floor(minY)) - kPadding;
  extent.w = static_cast<int>(std::ceil(maxX)) + kPadding - extent.x;
  extent.h = static_cast<int>(std::ceil(maxY)) + kPadding - extent.y;
  // A label larger than this on either side counts as drawing nothing, so no image is attempted.
  if (extent.w > 16384 || extent.h > 16384) return {};
  return extent;
}

TextImage TextCache::Render(const UI::RichTextLabel& label, float scale) {
  // Counts attempts, including those that end with an empty image.
  ++rendered_;
  const PixelRect extent = Extent(label, scale);
  if (extent.Empty()) return {};
  TextImage result;
  // Pieces take precedence over both texture ways, even when the renderer is a software one.
  if (drawPieces_) {
    result.pieces = Pieces(label, scale, extent);
    if (result.pieces.empty()) {
      Log::Error(std::string("Text could not be drawn: ") + TTF_GetError());
      return {};
    }
  } else {
    result.texture =
        drawIntoTexture_ ? RenderIntoTexture(label, scale, extent) : RenderThroughSurface(label, scale, extent);
    if (!result.texture) {
      Log::Error(std::string("Text texture could not be made: ") + SDL_GetError());
      return {};
    }
    SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
  }
  result.width = extent.w;
  result.height = extent.h;
  // The offset can be negative: text starting at the label's left edge has its image begin two
  // pixels further left, because of the padding.
  result.offsetX = extent.x;
  result.offsetY = extent.y;
  return result;
}

SDL_Texture* TextCache::RenderIntoTexture(const UI::RichTextLabel& label, float scale, const PixelRect& extent) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, extent.w, extent.h);
  if (!texture) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool composed = false;
  // Locked memory need not hold the texture's earlier content, so Compose has to clear it before
  // blending. The surface wraps that memory with the texture's own pitch, which may exceed four
  // bytes per pixel times the width.
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    if (SDL_Surface* image =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, extent.w, extent.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888)) {
      Compose(label, scale, extent, image);
      SDL_FreeSurface(image);  // only the wrapper: the pixels are the texture's
      composed = true;
    }
    SDL_UnlockTexture(texture);
  }
  // If locking or wrapping failed, the texture was never filled and must not be shown.
  if (!composed) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

SDL_Texture* TextCache::RenderThroughSurface(const UI::RichTextLabel& label, float scale, const PixelRect& extent) {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, extent.w, extent.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return nullptr;
  Compose(label, scale, extent, image);
  // The texture gets its own copy of the pixels, so the surface is freed whether or not this
  // succeeds.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image);
  SDL_FreeSurface(image);
  return texture;
}

template <class Draw>
void TextCache::EachPiece(const UI::RichTextLabel& label, float scale, const PixelRect& extent, Draw&& draw) {
  const UI::Color& base = label.Color();
  for (const auto& piece : label.Layout().Pieces()) {
    // Glyphs are opened at their final pixel size instead of being stretched: size 14 at scale 1.5
    // asks for 21. A piece whose font is not available is skipped and the others are still drawn.
    TTF_Font* font = fonts_->Get(static_cast<int>(std::lround(piece.size * scale)), piece.bold);
    if (!font) continue;
    // A piece's own colour keeps its alpha, while the label's colour is made opaque, since its
    // alpha is applied at draw time.
    UI::Color color = piece.color ? *piece.color : base.WithAlpha(1.0f);
    SDL_Color sdlColor{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Positions are rounded first and then made relative to the extent: x 10.3 at scale 2 rounds
    // to 21, and with an extent starting at 18 the piece lands at 3.
    int x = static_cast<int>(std::lround(piece.x * scale)) - extent.x;
    int baseline = static_cast<int>(std::lround(piece.baseline * scale)) - extent.y;
    TextPiece drawn;
    if (!piece.text.empty()) {
      const FontLibrary& ttf = *FontLibrary::Get();  // a font was opened, so the library is there
      if (SDL_Surface* glyphs = ttf.renderUtf8Blended(font, piece.text.c_str(), sdlColor)) {
        SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? glyphs
                                : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        // The original is freed even when conversion fails; `argb` is then null and the piece has
        // no glyph surface.
        if (argb != glyphs) SDL_FreeSurface(glyphs);
        // The rendered surface starts one font ascent above the baseline: baseline 40 with ascent
        // 15 puts its top at 25.
        drawn = TextPiece{argb, x, baseline - ttf.fontAscent(font)};
      }
    }
    const int width = static_cast<int>(std::lround(piece.width * scale));
    if (piece.underline && width > 0) {
      const int thickness = std::max(1, static_cast<int>(std::lround(piece.size * scale / 16.0f)));
      const int below = std::max(1, static_cast<int>(std::lround(piece.size * scale * 0.1f)));
      if (SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, thickness, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, sdlColor.r, sdlColor.g, sdlColor.b, sdlColor.a));
        const TextPiece underline{line, x, baseline + below};
        drawn = drawn.surface ? Stack(drawn, underline) : underline;
      }
    }
    // Ownership of the surface passes to `draw`, which must free it or keep it for a later owner.
    if (drawn.surface) draw(drawn);
  }
}

void TextCache::Compose(const UI::RichTextLabel& label, float scale, const PixelRect& extent, SDL_Surface* image) {
  // Composite reads the target's alpha, so leftover pixels would mix into the glyphs.
  SDL_FillRect(image, nullptr, 0);
  EachPiece(label, scale, extent, [image](const TextPiece& piece) {
    Composite(piece.surface, image, piece.x, piece.y);
    SDL_FreeSurface(piece.surface);
  });
}

std::vector<TextPiece> TextCache::Pieces(const UI::RichTextLabel& label, float scale, const PixelRect& extent) {
  std::vector<TextPiece> pieces;
  EachPiece(label, scale, extent, [&pieces](const TextPiece& piece) {
    // The surfaces are blended onto the canvas later, so clear pixels around the glyphs must leave
    // it unchanged.
    SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_BLEND);
    pieces.push_back(piece);
  });
  return pieces;
}

void TextCache::Trim() {
  // Clearing before the trim means no handle outlives an entry dropped there. A label still in use
  // builds its key once more at its next Get.
  recent_.clear();  // also forgets labels that are gone
  images_.Trim();
}

}  // namespace Platform::Render
