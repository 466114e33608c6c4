#include "services/ReviewRequester.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/services/ReviewErrorCode.h"

namespace LoomwingMods::Core::Reviewer {

using Platform::Review::Empty;
using Platform::Review::ReviewErrorCode;
using Platform::Review::ReviewInfo;
using Platform::Review::ReviewManager;
using Platform::Review::Result;

void ReviewRequester::RequestReview() {
  std::shared_ptr<ReviewManager> reviewManager = ReviewManager::Create();
  auto requestFlowOperation = reviewManager->RequestReviewFlow();
  // The capture keeps this request's client alive for its launch step.
  requestFlowOperation.OnCompleted([reviewManager](const Result<ReviewInfo>& result) {
    OnRequestFlowCompleted(reviewManager, result);
  });
}

void ReviewRequester::OnRequestFlowCompleted(const std::shared_ptr<ReviewManager>& reviewManager,
                                             const Result<ReviewInfo>& result) {
  if (result.error != ReviewErrorCode::NoError) {
    Platform::Log::Error("Review flow info error! -> " + Platform::Review::ToString(result.error));
    return;
  }
  Platform::Log::Info("Review flow info -> " + (result.value ? result.value->ToString() : std::string()));
  auto launchFlowOperation = reviewManager->LaunchReviewFlow(result.value);
  launchFlowOperation.OnCompleted(LaunchCompletedHandler());
}

void ReviewRequester::OnLaunchFlowCompleted(const Result<Empty>& result) {
  if (result.error != ReviewErrorCode::NoError) {
    Platform::Log::Error("Review flow result error! -> " + Platform::Review::ToString(result.error));
    return;
  }
  Platform::Log::Info("Review flow result -> " + (result.value ? result.value->ToString() : std::string()));
}

const ReviewRequester::LaunchHandler& ReviewRequester::LaunchCompletedHandler() {
  static const LaunchHandler handler = &ReviewRequester::OnLaunchFlowCompleted;
  return handler;
}

}  // namespace LoomwingMods::Core::Reviewer
