#include "services/PushInitializer.h"

#include <utility>

#include "platform/services/PushService.h"

namespace {

std::string& DefaultAppIdSlot() {
  static std::string appId = PushInitializer::kBuiltInAppId;
  return appId;
}

}  // namespace

void PushInitializer::SetDefaultAppId(std::string appId) { DefaultAppIdSlot() = std::move(appId); }

const std::string& PushInitializer::DefaultAppId() { return DefaultAppIdSlot(); }

void PushInitializer::OnStart() {
  auto& push = Platform::Push::PushService::Default();
  push.SetLogLevel(LogLevel);
  push.SetAlertLevel(AlertLevel);
  push.SetRequiresUserPrivacyConsent(RequireUserConsent);
  push.SetShareLocation(ShareLocation);
  push.Initialize(AppId);
}
