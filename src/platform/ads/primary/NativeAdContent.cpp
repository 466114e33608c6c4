/*
 * Builds the filled-in sample ad.
 */
#include "platform/ads/primary/NativeAdContent.h"

namespace Platform::Ads::Primary {

// With number 3 the headline begins "Test ad 3:"; the other parts are the same for each number.
// registrationAnswers keeps its defaults, so each registration is accepted.
NativeAdContent NativeAdContent::TestAd(int number) {
  NativeAdContent content;
  content.icon = Texture::Solid(64, 64, 0x3B82F6FF);
  content.headline = "Test ad " + std::to_string(number) + ": Loomwing sample app";
  content.store = "Test Store";
  content.body = "A test native ad from the simulated primary network.";
  content.callToAction = "Install";
  content.starRating = 4.5;
  content.images.push_back(Texture::Solid(320, 180, 0x22C55EFF));
  return content;
}

}  // namespace Platform::Ads::Primary
