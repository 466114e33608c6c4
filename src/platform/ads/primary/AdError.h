#pragma once
// A failed load or show of the primary network: a code and a message for people.
#include <string>

#include "platform/ads/primary/ErrorCode.h"

namespace Platform::Ads::Primary {

struct AdError {
  ErrorCode code = ErrorCode::InternalError;
  std::string message;

  std::string CodeName() const { return std::string(Primary::ToString(code)); }
  // "NO_FILL: No ad to show for unit ..."
  std::string ToString() const { return CodeName() + ": " + message; }
};

using LoadAdError = AdError;

}  // namespace Platform::Ads::Primary
