/*
 * Stores the texture to show and marks the UI dirty; a path is loaded through Texture first.
 */
#include "platform/ui/RawImage.h"

namespace Platform::UI {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
  Changed("RawImage::SetTexture");
  texture_ = std::move(texture);
}

void RawImage::SetTexture(const std::string& assetPath) { SetTexture(Texture::FromAsset(assetPath)); }

}  // namespace Platform::UI
