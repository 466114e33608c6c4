#include "platform/services/PushService.h"

#include <cctype>

#include "platform/log/Log.h"

namespace Platform::Push {
namespace {

const char* OnOff(bool value) { return value ? "on" : "off"; }

}  // namespace

PushService& PushService::Default() {
  static PushService service;
  return service;
}

void PushService::SetLogLevel(LogLevel level) {
  {
    std::lock_guard lock(mutex_);
    settings_.logLevel = level;
  }
  Record("Push: log level " + ToString(level));
}

void PushService::SetAlertLevel(LogLevel level) {
  {
    std::lock_guard lock(mutex_);
    settings_.alertLevel = level;
  }
  Record("Push: alert level " + ToString(level));
}

void PushService::SetRequiresUserPrivacyConsent(bool required) {
  {
    std::lock_guard lock(mutex_);
    settings_.requiresUserPrivacyConsent = required;
  }
  Record(std::string("Push: requires user privacy consent ") + OnOff(required));
}

void PushService::SetShareLocation(bool share) {
  {
    std::lock_guard lock(mutex_);
    settings_.shareLocation = share;
  }
  Record(std::string("Push: share location ") + OnOff(share));
}

void PushService::Initialize(const std::string& appId) {
  {
    std::lock_guard lock(mutex_);
    appId_ = appId;
  }
  if (!LooksLikeUuid(appId)) {
    Log::Warning("Push: the app id \"" + appId + "\" is not a UUID; a real service would refuse it");
  }
  Record("Push: started with app id " + appId);
}

void PushService::Record(std::string line) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(line);
  }
  Log::Info(line);
}

PushSettings PushService::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

bool PushService::IsStarted() const {
  std::lock_guard lock(mutex_);
  return appId_.has_value();
}

std::optional<std::string> PushService::AppId() const {
  std::lock_guard lock(mutex_);
  return appId_;
}

std::vector<std::string> PushService::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void PushService::Reset() {
  std::lock_guard lock(mutex_);
  settings_ = {};
  appId_.reset();
  calls_.clear();
}

bool PushService::LooksLikeUuid(const std::string& text) {
  // 8-4-4-4-12 hexadecimal digits.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (dash ? c != '-' : !std::isxdigit(c)) return false;
  }
  return true;
}

}  // namespace Platform::Push
