#include "platform/ads/secondary/Advertisement.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/SecondaryNetwork.h"
#include "platform/scene/MainThread.h"

namespace Platform::Ads::Secondary {

void Advertisement::Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener) {
  MainThread::Check("Advertisement::Initialize");
  if (auto engine = Detail::AdEngine::CurrentFor("Advertisement::Initialize")) {
    engine->Secondary().Initialize(gameId, testMode, listener);
  }
}

bool Advertisement::IsInitialized() {
  MainThread::Check("Advertisement::IsInitialized");
  auto engine = Detail::AdEngine::Current();
  return engine && engine->Secondary().IsInitialized();
}

void Advertisement::Load(const std::string& placementId, ILoadListener* listener) {
  MainThread::Check("Advertisement::Load");
  if (auto engine = Detail::AdEngine::CurrentFor("Advertisement::Load"))
    engine->Secondary().Load(placementId, listener);
}

void Advertisement::Show(const std::string& placementId, IShowListener* listener) {
  MainThread::Check("Advertisement::Show");
  if (auto engine = Detail::AdEngine::CurrentFor("Advertisement::Show"))
    engine->Secondary().Show(placementId, listener);
}

void Advertisement::SetMetaData(const MetaData& metaData) {
  MainThread::Check("Advertisement::SetMetaData");
  if (auto engine = Detail::AdEngine::CurrentFor("Advertisement::SetMetaData"))
    engine->Secondary().SetMetaData(metaData);
}

}  // namespace Platform::Ads::Secondary
