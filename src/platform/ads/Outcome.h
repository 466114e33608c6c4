#pragma once
// Scripted outcomes of a load and of a show, for tests that fix exactly what a network does.

namespace Platform::Ads {

// Fill: an ad arrives. NoFill: the network has no ad for the request (normal, "NO_FILL").
// Error: the load fails for another reason (an internal error of the network).
enum class Outcome { Fill, NoFill, Error };

// Present: the ad covers the app until closed. Fail: the ad cannot be shown.
enum class ShowOutcome { Present, Fail };

}  // namespace Platform::Ads
