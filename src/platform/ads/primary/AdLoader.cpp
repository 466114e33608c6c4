/*
 * Forwards native loads to the running engine's primary network, passing the shared core instead
 * of the loader itself.
 */
#include "platform/ads/primary/AdLoader.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/PrimaryNetwork.h"

namespace Platform::Ads::Primary {

AdLoader::AdLoader(std::string adUnitId, bool forNativeAds)
    : core_(std::make_shared<Detail::AdLoaderCore>(std::move(adUnitId), forNativeAds)),
      OnNativeAdLoaded(core_->nativeAdLoaded),
      OnAdFailedToLoad(core_->failedToLoad) {}

// The network may still share the core after this, so the mark tells it the loader has gone.
AdLoader::~AdLoader() { core_->MarkDestroyed(); }

void AdLoader::LoadAd(const AdRequest& request) {
  if (auto engine = Detail::AdEngine::CurrentFor("AdLoader::LoadAd")) engine->Primary().LoadNative(core_, request);
}

}  // namespace Platform::Ads::Primary
