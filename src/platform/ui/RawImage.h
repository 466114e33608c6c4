#pragma once
// A texture shown as it is (stretched over the rectangle), tinted by Color(): an asset or
// pixels in memory, e.g. an ad's icon or large image. No texture: draws nothing.
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Texture.h"

namespace Platform::UI {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture);
  void SetTexture(const std::string& assetPath);

 private:
  std::shared_ptr<const Texture> texture_;
};

}  // namespace Platform::UI
