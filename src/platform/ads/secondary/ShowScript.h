#pragma once
// How a test wants the next show of a secondary placement to go.
#include <optional>
#include <string>

#include "platform/ads/Outcome.h"
#include "platform/ads/secondary/ShowCompletionState.h"
#include "platform/ads/secondary/ShowError.h"

namespace Platform::Ads::Secondary {

struct ShowScript {
  ShowOutcome outcome = ShowOutcome::Present;
  // Reported at the close; none: Completed when watched to the end, Skipped when closed early.
  std::optional<ShowCompletionState> completion;
  // The user taps the ad before closing it (OnShowClick).
  bool clicked = false;
  // For a failed show.
  ShowError failure = ShowError::VideoPlayerError;
  std::string failureMessage = "the test video could not be played";
};

}  // namespace Platform::Ads::Secondary
