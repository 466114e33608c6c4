/*
 * Gives each ad kind two random streams, one for loads and one for shows, seeded from the profile
 * and indexed by the kind's numeric value.
 */
#include "platform/ads/detail/ProfileDraws.h"

#include <cstdint>

namespace Platform::Ads::Detail {
namespace {

// Spreads (seed, stream number) over the seed space so neighbouring streams are unrelated.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t stream) {
  std::uint64_t z = seed + stream * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

ProfileDraws::ProfileDraws(const BehaviourProfile& profile, AdNetwork network)
    : behaviour_(network == AdNetwork::Primary ? profile.primary : profile.secondary) {
  // The base keeps the networks' streams apart: kind 0 uses streams 1 and 2 on the primary
  // network, 101 and 102 on the secondary, and kind 1 uses 3 and 4, or 103 and 104.
  std::uint64_t base = network == AdNetwork::Primary ? 1 : 101;
  for (std::size_t kind = 0; kind < kAllAdKinds.size(); ++kind) {
    loads_.emplace_back(StreamSeed(profile.seed, base + 2 * kind));
    shows_.emplace_back(StreamSeed(profile.seed, base + 2 * kind + 1));
  }
}

Outcome ProfileDraws::DrawLoad(AdKind kind) {
  auto index = static_cast<std::size_t>(kind);
  // A number is drawn even at rate 0 or 1, so changing a rate does not shift later draws.
  return loads_[index].Chance(Behaviour(kind).fillRate) ? Outcome::Fill : Outcome::NoFill;
}

bool ProfileDraws::DrawShowFails(AdKind kind) {
  return shows_[static_cast<std::size_t>(kind)].Chance(Behaviour(kind).showFailureRate);
}

}  // namespace Platform::Ads::Detail
