#include "platform/ads/secondary/Banner.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/SecondaryNetwork.h"
#include "platform/scene/MainThread.h"

namespace Platform::Ads::Secondary {

void Banner::SetPosition(BannerPosition position) {
  MainThread::Check("Banner::SetPosition");
  if (auto engine = Detail::AdEngine::CurrentFor("Banner::SetPosition"))
    engine->Secondary().SetBannerPosition(position);
}

void Banner::Load(const std::string& placementId, std::function<void()> loadCallback,
                  std::function<void(const std::string& message)> errorCallback) {
  MainThread::Check("Banner::Load");
  if (auto engine = Detail::AdEngine::CurrentFor("Banner::Load")) {
    engine->Secondary().LoadBanner(placementId, std::move(loadCallback), std::move(errorCallback));
  }
}

void Banner::Show(const std::string& placementId, std::function<void()> showCallback,
                  std::function<void()> hideCallback) {
  MainThread::Check("Banner::Show");
  if (auto engine = Detail::AdEngine::CurrentFor("Banner::Show")) {
    engine->Secondary().ShowBanner(placementId, std::move(showCallback), std::move(hideCallback));
  }
}

void Banner::Hide(bool destroy) {
  MainThread::Check("Banner::Hide");
  if (auto engine = Detail::AdEngine::CurrentFor("Banner::Hide")) engine->Secondary().HideBanner(destroy);
}

bool Banner::IsLoaded() {
  MainThread::Check("Banner::IsLoaded");
  auto engine = Detail::AdEngine::Current();
  return engine && engine->Secondary().IsBannerLoaded();
}

}  // namespace Platform::Ads::Secondary
