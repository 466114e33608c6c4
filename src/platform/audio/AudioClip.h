#pragma once
// A sound loaded from the packaged assets (WAV), shared by every source that plays it.
#include <memory>
#include <string>

namespace Platform::Audio {

class AudioClip {
 public:
  explicit AudioClip(std::string assetPath) : assetPath_(std::move(assetPath)) {}
  const std::string& AssetPath() const { return assetPath_; }

  // Backend data (the decoded samples), loaded on the first play.
  std::shared_ptr<void> backendData;

 private:
  std::string assetPath_;
};

}  // namespace Platform::Audio
