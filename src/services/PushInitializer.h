#pragma once
// Configures and starts the push-notification service once, when the scene starts.
// Its fields are scene settings (the scene sets AppId from assets/scene.json), and AppId is
// passed to the service unchanged, even when empty or malformed.
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/PushLogLevel.h"

class PushInitializer : public Platform::Component {
 public:
  // Stand-in until the maker's own id at the push service is filled in the scene settings.
  static constexpr const char* kBuiltInAppId = "5b2c5c1e-6e1f-4f57-9f0a-1c2d3e4f5a6b";

  std::string AppId = kBuiltInAppId;
  Platform::Push::LogLevel LogLevel = Platform::Push::LogLevel::Warn;
  Platform::Push::LogLevel AlertLevel = Platform::Push::LogLevel::None;
  bool RequireUserConsent = false;
  bool ShareLocation = false;

 protected:
  void OnStart() override;
};
