#include "services/PushInitializer.h"

#include "platform/services/PushService.h"

void PushInitializer::OnStart() {
  auto& push = Platform::Push::PushService::Default();
  push.SetLogLevel(LogLevel);
  push.SetAlertLevel(AlertLevel);
  push.SetRequiresUserPrivacyConsent(RequireUserConsent);
  push.SetShareLocation(ShareLocation);
  push.Initialize(AppId);
}
