#pragma once
// One ad request as the primary network received it, kept for tests (e.g. which "npa" it
// carried).
#include <string>

#include "platform/ads/AdKind.h"
#include "platform/ads/primary/AdRequest.h"

namespace Platform::Ads::Primary {

struct RequestRecord {
  AdKind kind;
  std::string adUnitId;
  AdRequest request;
};

}  // namespace Platform::Ads::Primary
