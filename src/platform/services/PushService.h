#pragma once
// The push-notification service as a desktop simulator: it keeps what it is told and writes
// each call to the platform log as an info line ("Push: log level Warn", ...,
// "Push: started with app id <id>"), as a real service would receive it. An app id that is
// not a UUID is still taken, with a warning, as a real service would reject it later.
// Thread-safe.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PushLogLevel.h"

namespace Platform::Push {

struct PushSettings {
  LogLevel logLevel = LogLevel::Warn;
  LogLevel alertLevel = LogLevel::None;
  bool requiresUserPrivacyConsent = false;
  bool shareLocation = false;
};

class PushService {
 public:
  static PushService& Default();

  void SetLogLevel(LogLevel level);
  void SetAlertLevel(LogLevel level);
  void SetRequiresUserPrivacyConsent(bool required);
  void SetShareLocation(bool share);
  void Initialize(const std::string& appId);

  PushSettings Settings() const;
  bool IsStarted() const;
  // The id of the last Initialize, or none before it.
  std::optional<std::string> AppId() const;
  // Every call's log line, oldest first.
  std::vector<std::string> Calls() const;
  // Back to a service that was never called (tests).
  void Reset();

  static bool LooksLikeUuid(const std::string& text);

 private:
  void Record(std::string line);

  mutable std::mutex mutex_;
  PushSettings settings_;
  std::optional<std::string> appId_;
  std::vector<std::string> calls_;
};

}  // namespace Platform::Push
