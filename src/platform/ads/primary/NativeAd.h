#pragma once
// One native ad of the primary network, handed over by an AdLoader. Its content never changes,
// so the getters are safe on any thread. The registration calls tie the app's scene objects to
// the ad's parts; they touch scene objects, so they run on the main thread, and answer whether
// the network accepted them (it does unless a test scripted otherwise).
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/primary/NativeAdContent.h"
#include "platform/ads/primary/NativeAsset.h"
#include "platform/ads/primary/Texture.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Platform::Ads::Primary {

class NativeAd {
 public:
  // One registration call as the network saw it, for tests.
  struct Registration {
    NativeAsset asset;
    std::vector<Ref<SceneObject>> objects;
    std::vector<std::string> objectNames;
    bool accepted;
  };

  explicit NativeAd(NativeAdContent content) : content_(std::move(content)) {}
  NativeAd(const NativeAd&) = delete;
  NativeAd& operator=(const NativeAd&) = delete;

  const std::optional<Texture>& GetIconTexture() const { return content_.icon; }
  const std::optional<std::string>& GetHeadlineText() const { return content_.headline; }
  const std::optional<std::string>& GetStore() const { return content_.store; }
  const std::optional<std::string>& GetBodyText() const { return content_.body; }
  const std::optional<std::string>& GetCallToActionText() const { return content_.callToAction; }
  // Negative when the ad has no rating.
  double GetStarRating() const { return content_.starRating; }
  const std::vector<Texture>& GetImageTextures() const { return content_.images; }

  bool RegisterIconImageGameObject(SceneObject& object);
  bool RegisterHeadlineTextGameObject(SceneObject& object);
  bool RegisterStoreGameObject(SceneObject& object);
  bool RegisterBodyTextGameObject(SceneObject& object);
  bool RegisterCallToActionGameObject(SceneObject& object);
  bool RegisterImageGameObjects(const std::vector<SceneObject*>& objects);

  std::vector<Registration> Registrations() const;
  // The objects last registered as `asset` (empty when none was).
  std::vector<SceneObject*> RegisteredObjects(NativeAsset asset) const;

 private:
  bool Register(NativeAsset asset, const std::vector<SceneObject*>& objects, bool answer);

  const NativeAdContent content_;
  mutable std::mutex mutex_;
  std::vector<Registration> registrations_;
};

}  // namespace Platform::Ads::Primary
