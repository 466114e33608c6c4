/*
 * Supplies textures for images, loading each one when it is first asked for. Get looks an image up
 * by key and calls Load for a new one. Load takes a decoded file from the decoder, perhaps started
 * earlier by Prefetch, or wraps pixels already in memory, then notes opacity, visible area and
 * slice looks before making the texture. VisibleContent answers from the cache or from the decoder
 * without making a texture. A failed load is kept as an entry with a null texture, which the other
 * methods have to allow for.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/log/Log.h"
#include "platform/render/ImageFacts.h"
#include "platform/render/SliceGrid.h"

namespace Platform::Render {
namespace {

constexpr std::uint64_t kKeepFrames = 600;

// Judges the path's text alone, without touching the disk. A part that is exactly ".." is refused
// even where the path would end up inside again, as in "a/../b", while a name such as "a..b"
// passes.
bool IsSafeAssetPath(const std::string& path) {
  std::filesystem::path relative(path);
  if (relative.is_absolute()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

// `surface` is ARGB8888; `part` lies inside it.
RegionLook LookOf(SDL_Surface* surface, const std::array<int, 4>& part) {
  RegionLook look;
  const auto [left, top, width, height] = part;
  // An empty part, as a zero border gives, keeps both flags false; it has no first pixel to read.
  if (width <= 0 || height <= 0) return look;
  SDL_LockSurface(surface);
  auto pixelAt = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
  };
  const std::uint32_t first = pixelAt(left, top);
  look.opaque = true;
  look.uniform = true;
  // The scan ends after the row in which both answers have become no. The colour stored below is
  // the first pixel's, so it describes the whole part only when `uniform` is true.
  for (int y = top; y < top + height && (look.opaque || look.uniform); ++y) {
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t pixel = pixelAt(x, y);
      look.opaque = look.opaque && (pixel >> 24) == 0xFF;
      look.uniform = look.uniform && pixel == first;
    }
  }
  SDL_UnlockSurface(surface);
  look.a = static_cast<std::uint8_t>(first >> 24);
  look.r = static_cast<std::uint8_t>(first >> 16);
  look.g = static_cast<std::uint8_t>(first >> 8);
  look.b = static_cast<std::uint8_t>(first);
  return look;
}

void LookAtSlices(SDL_Surface* surface, const UI::SliceBorder& border, LoadedTexture& loaded) {
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  // When conversion fails, `slicedWith` stays unset, which marks the slice looks as not filled in.
  if (!argb) return;
  // Only the source edges are needed, so the sprite's own size stands in as the target at scale 1.
  const SliceGrid grid = SliceGrid::Of(border, argb->w, argb->h, 0, 0, argb->w, argb->h, 1.0f);
  for (int part = 0; part < 9; ++part) loaded.slices[static_cast<std::size_t>(part)] = LookOf(argb, grid.Source(part));
  loaded.slicedWith = border;
  if (argb != surface) SDL_FreeSurface(argb);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assetsRoot, std::uint32_t canvasFormat,
                           std::size_t budgetBytes, int decodeWorkers)
    : renderer_(renderer),
      assetsRoot_(std::move(assetsRoot)),
      textures_(budgetBytes, kKeepFrames,
                [](LoadedTexture& loaded) {
                  if (loaded.texture) SDL_DestroyTexture(loaded.texture);
                }),
      decoder_(decodeWorkers, canvasFormat) {}

// Check the path before calling this: joining an absolute path would replace the assets root
// altogether.
std::string TextureCache::FilePath(const UI::Texture& texture) const {
  return (std::filesystem::path(assetsRoot_) / texture.AssetPath()).string();
}

void TextureCache::Prefetch(const UI::Texture& texture) {
  // A remembered failure also counts as held, so a file that could not be loaded is not decoded
  // again here.
  if (!texture.IsAsset() || !IsSafeAssetPath(texture.AssetPath()) || textures_.Contains(texture.Key())) return;
  decoder_.Start(FilePath(texture));
}

// The border is not part of the key: it matters only for the call that loads the image, and
// `slicedWith` tells later callers which border the slices belong to. The result is a copy, but
// its texture still belongs to the cache.
LoadedTexture TextureCache::Get(const UI::Texture& texture, const UI::SliceBorder* slicedAs) {
  return textures_.Use(textures_.FindOrInsert(texture.Key(), [&] {
    LoadedTexture loaded = Load(texture, slicedAs);
    // Counts four bytes per pixel, so 64 by 64 costs 16,384; a failed load has no size and costs
    // nothing.
    return std::pair{loaded, static_cast<std::size_t>(loaded.width) * static_cast<std::size_t>(loaded.height) * 4u};
  }));
}

LoadedTexture TextureCache::Load(const UI::Texture& texture, const UI::SliceBorder* slicedAs) {
  SDL_Surface* surface = nullptr;
  ImageFacts decodedFacts;
  if (texture.IsAsset()) {
    // Asset paths come from scene data: they must stay inside the assets folder.
    if (!IsSafeAssetPath(texture.AssetPath())) {
      Log::Error("Image path leaves the assets folder: " + texture.AssetPath());
      return {};
    }
    const std::string path = FilePath(texture);
    ImageDecoder::Decoded decoded = decoder_.Take(path);
    surface = decoded.surface;
    decodedFacts = decoded.facts;
    if (!surface) {
      if (!decoded.error.empty()) Log::Warning("Image could not be loaded: " + path + ": " + decoded.error);
      return {};
    }
  } else {
    // No pixels are copied: the surface borrows the texture's memory, with rows of width * 4
    // bytes. Freeing it below releases only the wrapper, and the memory has to last until the SDL
    // texture has been made from it.
    surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(),
                                                 texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
      Log::Error(std::string("Pixel image could not be wrapped: ") + SDL_GetError());
      return {};
    }
  }
  LoadedTexture loaded;
  // Facts about files arrive with the decoded image; pixels from memory are examined here.
  const ImageFacts facts = texture.IsAsset() ? decodedFacts : ImageFacts::Of(surface);
  loaded.opaque = facts.opaque;
  loaded.visible = facts.visible;
  // This and the size have to be read before the surface is freed.
  if (slicedAs) LookAtSlices(surface, *slicedAs, loaded);
  loaded.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  loaded.width = surface->w;
  loaded.height = surface->h;
  SDL_FreeSurface(surface);
  if (!loaded.texture) {
    Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
    // A blank result drops the size and facts gathered so far, so a failure looks the same
    // wherever it happened.
    return {};
  }
  SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
  return loaded;
}

std::optional<TextureCache::Content> TextureCache::VisibleContent(const UI::Texture& texture) {
  if (LoadedTexture* loaded = textures_.Find(texture.Key())) {
    if (!loaded->texture) return std::nullopt;
    return Content{loaded->width, loaded->height, loaded->visible};
  }
  if (!texture.IsAsset() || !IsSafeAssetPath(texture.AssetPath())) return std::nullopt;
  // The decoded surface stays with the decoder, so it is only read here and must not be freed. An
  // image made from memory that is not in the cache yet gives none.
  const ImageDecoder::Decoded* decoded = decoder_.Peek(FilePath(texture));
  if (!decoded || !decoded->surface) return std::nullopt;
  return Content{decoded->surface->w, decoded->surface->h, decoded->facts.visible};
}

void TextureCache::Trim() {
  // Images decoded ahead but never asked for are let go here, so their surfaces do not pile up
  // outside the texture budget.
  decoder_.DropUntaken();
  // The test picks out failed loads, which have no texture to release.
  textures_.Trim([](const LoadedTexture& loaded) { return loaded.texture == nullptr; });
}

}  // namespace Platform::Render
