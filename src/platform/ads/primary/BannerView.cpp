/*
 * Ties a banner's life to its shared core: loading hands the core to the network, and destroying
 * marks it and then has the network remove it.
 */
#include "platform/ads/primary/BannerView.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/PrimaryNetwork.h"
#include "platform/log/Log.h"

namespace Platform::Ads::Primary {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::make_shared<Detail::BannerCore>(std::move(adUnitId), size, position)),
      OnAdLoaded(core_->loaded),
      OnAdFailedToLoad(core_->failedToLoad),
      OnAdClosed(core_->closed) {}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& request) {
  if (core_->IsDestroyed()) {
    Log::Warning("Primary ad network: LoadAd on a destroyed banner; ignored");
    return;
  }
  if (auto engine = Detail::AdEngine::CurrentFor("BannerView::LoadAd")) engine->Primary().LoadBanner(core_, request);
}

void BannerView::Destroy() {
  if (core_->IsDestroyed()) return;
  // Marked before the engine is looked up, so the banner counts as destroyed even when no engine
  // runs, and a repeated call returns above.
  core_->MarkDestroyed();
  if (auto engine = Detail::AdEngine::Current()) engine->Primary().RemoveBanner(core_);
}

}  // namespace Platform::Ads::Primary
