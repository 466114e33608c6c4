/*
 * Forwards loads and shows of a full-screen ad to the current engine's primary network, and does
 * nothing when there is no engine; destroying only marks the shared state, which jobs already
 * queued check later.
 */
#include "platform/ads/detail/FullScreenCalls.h"

#include <string>

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/PrimaryNetwork.h"
#include "platform/log/Log.h"

namespace Platform::Ads::Detail::FullScreenCalls {

void Load(const std::shared_ptr<FullScreenAdCore>& ad, const Primary::AdRequest& request, std::string_view call) {
  if (ad->IsDestroyed()) {
    Log::Warning("Primary ad network: " + std::string(call) + " on a destroyed ad; ignored");
    return;
  }
  if (auto engine = AdEngine::CurrentFor(call)) engine->Primary().LoadFullScreen(ad, request);
}

// No destroyed check here, since ShowFullScreen makes it and logs its own warning.
void Show(const std::shared_ptr<FullScreenAdCore>& ad, std::string_view call) {
  if (auto engine = AdEngine::CurrentFor(call)) engine->Primary().ShowFullScreen(ad);
}

void Destroy(const std::shared_ptr<FullScreenAdCore>& ad) { ad->MarkDestroyed(); }

}  // namespace Platform::Ads::Detail::FullScreenCalls
