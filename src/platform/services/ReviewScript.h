#pragma once
// What the simulated store does next, scripted by tests (and by a maker trying the app):
// by default every request and every launch succeeds and the launch shows the rating dialog.
// Scripted outcomes are used once each, in the order given. Thread-safe.
#include <optional>

#include "platform/services/ReviewErrorCode.h"

namespace Platform::Review {

class Script {
 public:
  static constexpr double kDefaultLatencySeconds = 0.2;

  struct LaunchOutcome {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    // A real store may decide, without saying so, not to show its dialog (quota reached).
    bool showsDialog = true;
  };

  static void NextRequestFails(ReviewErrorCode code);
  static void NextLaunchFails(ReviewErrorCode code);
  static void NextLaunchShowsNoDialog();
  // Virtual-time delay before the store answers a request or opens its dialog.
  static void SetLatency(double seconds);
  static double Latency();
  // Back to the defaults: nothing scripted, the default latency.
  static void Reset();

  // Called by the simulated store: the next scripted outcome, or the default one.
  static ReviewErrorCode TakeRequestOutcome();
  static LaunchOutcome TakeLaunchOutcome();
};

}  // namespace Platform::Review
