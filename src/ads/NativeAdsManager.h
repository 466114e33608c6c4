#pragma once
// Fills one panel of the UI with a native ad of the primary network: icon, headline, store,
// body, star rating, large image and call to action. Each activation waits `startDelay`, then
// requests one ad; the panel shows when an ad arrives, parts the ad lacks are hidden, and each
// filled part is registered with the network so it can count views and clicks.
// Threads: the loader's events arrive on the primary SDK thread; both handlers hand their
// whole work (storing the ad, the flags, switching the panel) to the main thread through the
// main-thread dispatcher. The request runs on the update executor, the filling in the frame
// hook; so every field here is touched on the main thread only.
#include <memory>

#include "platform/ads/primary/AdError.h"
#include "platform/ads/primary/AdLoader.h"
#include "platform/ads/primary/NativeAd.h"
#include "platform/scene/Component.h"
#include "platform/scene/SubscriptionList.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"

namespace Trellis_15 {

class NativeAdsManager : public Platform::Component {
 public:
  // Scene settings.
  float startDelay = 0.0f;
  Platform::Ref<Platform::SceneObject> nativeAdPanel;
  Platform::Ref<Platform::UI::RawImage> appIcon;
  Platform::Ref<Platform::UI::RichTextLabel> headlines;
  Platform::Ref<Platform::SceneObject> starRating;
  Platform::Ref<Platform::UI::RichTextLabel> store;
  Platform::Ref<Platform::UI::RichTextLabel> bodyText;
  Platform::Ref<Platform::UI::RawImage> bigImage;
  Platform::Ref<Platform::UI::RichTextLabel> buttonText;
  Platform::Ref<Platform::SceneObject> buttonBack;

  ~NativeAdsManager() override;

  // Requests one native ad; normally queued by the enable hook.
  void RequestNativeAd();
  // Switches the panel, only while an ad has made it ready.
  void EnableDisableNativeAd(bool enabled);

  // For tests: the ad being shown and the loader of the last request.
  const std::shared_ptr<Platform::Ads::Primary::NativeAd>& CurrentAd() const { return nativeAd; }
  const Platform::Ads::Primary::AdLoader* CurrentLoader() const { return adLoader.get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static void HandleUnifiedNativeAdLoaded(const Platform::Ref<NativeAdsManager>& self,
                                          std::shared_ptr<Platform::Ads::Primary::NativeAd> ad);
  static void HandleNativeAdFailedToLoad(const Platform::Ref<NativeAdsManager>& self,
                                         const Platform::Ads::Primary::LoadAdError& error);
  void OnNativeAdArrived(std::shared_ptr<Platform::Ads::Primary::NativeAd> ad);
  void OnNativeAdFailed();

  void ResetState();
  void InitIcon();
  void InitHeadline();
  void InitScore();
  void InitBodyText();
  void InitStarRating();
  void InitBigImage();
  void InitButtonText();

  std::shared_ptr<Platform::Ads::Primary::NativeAd> nativeAd;
  bool unifiedNativeAdLoaded = false;
  bool nativeAdPanelReady = false;
  Platform::Ref<Platform::UI::RectTransform> coloredStarsRoot;
  std::unique_ptr<Platform::Ads::Primary::AdLoader> adLoader;
  // After the loader, so that they end first.
  Platform::SubscriptionList loaderListeners;
};

}  // namespace Trellis_15
