#pragma once
// A banner's size in layout units (density-independent pixels).

namespace Platform::Ads {

struct AdSize {
  int width = 0;
  int height = 0;

  // The networks' standard banner: 320 x 50.
  static const AdSize Banner;

  friend bool operator==(const AdSize&, const AdSize&) = default;
};

inline const AdSize AdSize::Banner{320, 50};

}  // namespace Platform::Ads
