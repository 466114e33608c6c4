#pragma once
// The calls InterstitialAd and RewardedAd share, on their shared state.
#include <memory>
#include <string_view>

#include "platform/ads/detail/FullScreenAdCore.h"
#include "platform/ads/primary/AdRequest.h"

namespace Platform::Ads::Detail::FullScreenCalls {

void Load(const std::shared_ptr<FullScreenAdCore>& ad, const Primary::AdRequest& request, std::string_view call);
void Show(const std::shared_ptr<FullScreenAdCore>& ad, std::string_view call);
void Destroy(const std::shared_ptr<FullScreenAdCore>& ad);

}  // namespace Platform::Ads::Detail::FullScreenCalls
