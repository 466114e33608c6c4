#pragma once
// The random side of a behaviour profile for one network: whether a load fills and whether a
// show fails, drawn from one seeded stream per kind and purpose, so outcomes of one kind do not
// shift when another kind is used more or less. Not locked: the owning network guards it.
#include <vector>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BehaviourProfile.h"
#include "platform/ads/Outcome.h"
#include "platform/ads/detail/RandomStream.h"

namespace Platform::Ads::Detail {

class ProfileDraws {
 public:
  ProfileDraws(const BehaviourProfile& profile, AdNetwork network);

  const AdBehaviour& Behaviour(AdKind kind) const { return behaviour_.For(kind); }
  Outcome DrawLoad(AdKind kind);
  bool DrawShowFails(AdKind kind);

 private:
  NetworkBehaviour behaviour_;
  std::vector<RandomStream> loads_;
  std::vector<RandomStream> shows_;
};

}  // namespace Platform::Ads::Detail
