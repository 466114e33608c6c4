#include "platform/ui/Texture.h"

#include <atomic>

namespace Platform::UI {

std::shared_ptr<const Texture> Texture::FromAsset(std::string assetPath) {
  if (assetPath.empty()) return nullptr;
  std::shared_ptr<Texture> texture(new Texture());
  texture->key_ = "asset:" + assetPath;
  texture->assetPath_ = std::move(assetPath);
  return texture;
}

std::shared_ptr<const Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  static std::atomic<std::uint64_t> lastId{0};
  if (width <= 0 || height <= 0) return nullptr;
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) return nullptr;
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->key_ = "pixels:" + std::to_string(++lastId);
  return texture;
}

}  // namespace Platform::UI
