#pragma once
// How one ad network behaves: its start-up, and each kind of ad it serves.
#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdKind.h"

namespace Platform::Ads {

struct NetworkBehaviour {
  double initLatencySeconds = 0.5;
  // The secondary network can fail to start; the primary network always completes.
  bool initSucceeds = true;
  AdBehaviour banner;
  AdBehaviour interstitial;
  AdBehaviour rewarded;
  AdBehaviour native;

  AdBehaviour& For(AdKind kind) {
    switch (kind) {
      case AdKind::Banner:
        return banner;
      case AdKind::Interstitial:
        return interstitial;
      case AdKind::Rewarded:
        return rewarded;
      case AdKind::Native:
        break;
    }
    return native;
  }
  const AdBehaviour& For(AdKind kind) const { return const_cast<NetworkBehaviour*>(this)->For(kind); }
};

}  // namespace Platform::Ads
