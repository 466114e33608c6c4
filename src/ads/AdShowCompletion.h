#pragma once
// How a show of the secondary network ended, in the network's own order.

namespace LoomwingMods::Ads {

enum class AdShowCompletion { Skipped, Completed, Unknown };

}  // namespace LoomwingMods::Ads
