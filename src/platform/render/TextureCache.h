#pragma once
// GPU (or software) textures of the images that widgets show, made once per image: assets
// decoded with libpng from the assets root, pixel textures copied from memory. A load that
// fails is logged once and remembered, so it is not retried every frame. The textures are held
// within a byte budget, least recently used first out, and those unused for a while (the images
// of screens that are gone) are dropped; an image shown again is loaded again. Image files
// about to be shown can be decoded ahead, in parallel, off the main thread (Prefetch).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/ImageDecoder.h"
#include "platform/render/LruCache.h"
#include "platform/render/PixelRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Render {

// What one part of a sprite holds, so it can be drawn more cheaply than by a blended copy.
struct RegionLook {
  bool opaque = false;   // no pixel is even partly transparent
  bool uniform = false;  // every pixel has the one colour r, g, b, a
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct LoadedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // no pixel is even partly transparent: copied without blending
  // Where its pixels that are not wholly transparent lie (texture pixels); empty: nowhere.
  PixelRect visible;
  // When the image was first loaded for a 9-sliced drawing: that border and its nine parts
  // (SliceGrid order).
  std::optional<UI::SliceBorder> slicedWith;
  std::array<RegionLook, 9> slices{};
};

class TextureCache {
 public:
  static constexpr std::size_t kBudgetBytes = 48u << 20;

  // `canvasFormat`: the SDL pixel format the renderer draws into (0: unknown), which images are
  // kept in where that makes drawing them cheaper.
  TextureCache(SDL_Renderer* renderer, std::string assetsRoot, std::uint32_t canvasFormat = 0,
               std::size_t budgetBytes = kBudgetBytes, int decodeWorkers = ImageDecoder::DefaultWorkers());
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // None (texture null) when the image cannot be loaded. `slicedAs`: the border of the 9-sliced
  // image asking, whose parts are looked at when the image is loaded.
  LoadedTexture Get(const UI::Texture& texture, const UI::SliceBorder* slicedAs = nullptr);
  // Starts decoding an image file that is not held yet, in the background.
  void Prefetch(const UI::Texture& texture);
  // An image's size and where its pixels that show lie, without making its texture (an image
  // under other drawing need not be made yet); none when it cannot be loaded.
  struct Content {
    int width = 0, height = 0;
    PixelRect visible;
  };
  std::optional<Content> VisibleContent(const UI::Texture& texture);
  std::size_t Size() const { return textures_.Size(); }
  std::size_t Bytes() const { return textures_.Bytes(); }
  // Drops textures unused for a while; failed loads stay remembered.
  void Trim();
  void MarkFrame(std::uint64_t frame) { textures_.MarkFrame(frame); }

 private:
  LoadedTexture Load(const UI::Texture& texture, const UI::SliceBorder* slicedAs);
  std::string FilePath(const UI::Texture& texture) const;

  SDL_Renderer* renderer_;
  std::string assetsRoot_;
  LruCache<LoadedTexture> textures_;
  ImageDecoder decoder_;
};

}  // namespace Platform::Render
