#pragma once
// The parts of a native ad that the app registers with the network, so it can count views and
// clicks on them.
#include <string_view>

namespace Platform::Ads::Primary {

enum class NativeAsset { Icon, Headline, Store, Body, CallToAction, Images };

inline std::string_view ToString(NativeAsset asset) {
  switch (asset) {
    case NativeAsset::Icon:
      return "icon";
    case NativeAsset::Headline:
      return "headline";
    case NativeAsset::Store:
      return "store";
    case NativeAsset::Body:
      return "body";
    case NativeAsset::CallToAction:
      return "callToAction";
    case NativeAsset::Images:
      return "images";
  }
  return "unknown";
}

}  // namespace Platform::Ads::Primary
