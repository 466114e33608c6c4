#pragma once
// A client of the store's in-app review service: request the review flow, then launch it
// with the information the request gave. The service behind it is the scene's
// ReviewStoreSimulator (see there for timing and threading); each operation keeps its client
// alive until it completes.
#include <memory>
#include <optional>

#include "platform/services/AsyncOperation.h"
#include "platform/services/ReviewInfo.h"
#include "platform/services/ReviewResult.h"

namespace Platform::Review {

class ReviewStoreSimulator;

class ReviewManager : public std::enable_shared_from_this<ReviewManager> {
 public:
  // A new client of the current scene's store. Main thread, with a scene.
  static std::shared_ptr<ReviewManager> Create();

  // Completes with the review information, or a failure code.
  AsyncOperation<ReviewInfo> RequestReviewFlow();
  // Shows the rating dialog; completes when it closes, with nothing to tell, or with a failure
  // code (InvalidRequest for absent, foreign or already used information).
  AsyncOperation<Empty> LaunchReviewFlow(const std::optional<ReviewInfo>& info);

 private:
  struct Key {};

 public:
  ReviewManager(Key, ReviewStoreSimulator& store);

 private:
  // Fails the operation on a coming frame when the client's scene has ended.
  template <class T>
  AsyncOperation<T> StoreGone() const;

  ReviewStoreSimulator* store_;
  std::weak_ptr<void> storeAlive_;
};

}  // namespace Platform::Review
