#pragma once
// Asks the store's in-app review service to let the user rate the app without leaving it:
// request the review flow, then launch it with the information it gave. Outcomes are only
// logged; the app learns nothing of whether the user rated.
#include <memory>

#include "platform/services/ReviewInfo.h"
#include "platform/services/ReviewManager.h"
#include "platform/services/ReviewResult.h"

namespace LoomwingMods::Core::Reviewer {

class ReviewRequester {
 public:
  ReviewRequester() = delete;

  // Starts one independent request; each has its own review client, kept alive by its
  // handlers until the last step. Main thread.
  static void RequestReview();

 private:
  using LaunchHandler = Platform::Review::AsyncOperation<Platform::Review::Empty>::Handler;

  static void OnRequestFlowCompleted(const std::shared_ptr<Platform::Review::ReviewManager>& reviewManager,
                                     const Platform::Review::Result<Platform::Review::ReviewInfo>& result);
  static void OnLaunchFlowCompleted(const Platform::Review::Result<Platform::Review::Empty>& result);
  // The one launch handler every request shares; it holds no state.
  static const LaunchHandler& LaunchCompletedHandler();
};

}  // namespace LoomwingMods::Core::Reviewer
