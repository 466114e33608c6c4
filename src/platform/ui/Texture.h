#pragma once
// An image that widgets show: either a packaged asset named by its path under the assets
// root (e.g. "images/ui/panel.png"), or RGBA pixels held in memory (ad images). Immutable
// and shared; the renderer loads and caches it by Key().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::UI {

class Texture {
 public:
  static std::shared_ptr<const Texture> FromAsset(std::string assetPath);
  // `rgba` holds width * height * 4 bytes, rows top to bottom; a wrong size yields none.
  static std::shared_ptr<const Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);

  bool IsAsset() const { return !assetPath_.empty(); }
  const std::string& AssetPath() const { return assetPath_; }
  int Width() const { return width_; }  // 0 for an asset until the renderer has loaded it
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Same key, same image: the asset path, or a unique id for pixels.
  const std::string& Key() const { return key_; }

 private:
  Texture() = default;

  std::string assetPath_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::string key_;
};

}  // namespace Platform::UI
