#pragma once
// GPU (or software) textures of the images that widgets show, made once per image: assets
// loaded with SDL_image from the assets root, pixel textures copied from memory. A load that
// fails is logged once and remembered, so it is not retried every frame.
#include <string>
#include <unordered_map>

#include "platform/ui/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Render {

struct LoadedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // no pixel is even partly transparent: copied without blending
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::string assetsRoot);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // None (texture null) when the image cannot be loaded.
  LoadedTexture Get(const UI::Texture& texture);
  std::size_t Size() const { return textures_.size(); }
  // Drops pixel textures not used since `frame` (assets stay: they are few and reused).
  void Trim(std::uint64_t currentFrame);
  void MarkFrame(std::uint64_t frame) { frame_ = frame; }

 private:
  struct Entry {
    LoadedTexture loaded;
    bool fromPixels = false;
    std::uint64_t lastUsed = 0;
  };

  LoadedTexture Load(const UI::Texture& texture);

  SDL_Renderer* renderer_;
  std::string assetsRoot_;
  std::unordered_map<std::string, Entry> textures_;
  std::uint64_t frame_ = 0;
};

}  // namespace Platform::Render
