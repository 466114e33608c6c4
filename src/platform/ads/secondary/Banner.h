#pragma once
// The secondary network's one banner: set its position, load a banner placement, show it, hide
// it. Main thread only; callbacks run on a coming frame of the main thread (none is required).
#include <functional>
#include <string>

#include "platform/ads/secondary/BannerPosition.h"

namespace Platform::Ads::Secondary {

class Banner {
 public:
  static void SetPosition(BannerPosition position);
  // `loadCallback` when the banner has loaded, else `errorCallback` with a message.
  static void Load(const std::string& placementId, std::function<void()> loadCallback,
                   std::function<void(const std::string& message)> errorCallback);
  // Shows the loaded banner; before its load has completed nothing shows (a warning is logged).
  static void Show(const std::string& placementId, std::function<void()> showCallback,
                   std::function<void()> hideCallback);
  // Hides the banner (its hide callback runs); `destroy` also drops the loaded banner.
  static void Hide(bool destroy = false);
  static bool IsLoaded();
};

}  // namespace Platform::Ads::Secondary
