#pragma once
// Told how a placement's show goes, on coming frames of the main thread: start, any click, then
// complete; or failure instead.
#include <string>

#include "platform/ads/secondary/ShowCompletionState.h"
#include "platform/ads/secondary/ShowError.h"

namespace Platform::Ads::Secondary {

class IShowListener {
 public:
  virtual ~IShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

}  // namespace Platform::Ads::Secondary
