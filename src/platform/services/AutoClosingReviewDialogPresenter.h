#pragma once
// A rating dialog for tests that shows nothing and closes by itself with a set choice after a
// set time of the scene's clock (so in virtual time).
#include "platform/services/IReviewDialogPresenter.h"

namespace Platform::Review {

class AutoClosingReviewDialogPresenter final : public IReviewDialogPresenter {
 public:
  static constexpr double kDefaultOpenSeconds = 1.0;

  explicit AutoClosingReviewDialogPresenter(ReviewDialogChoice choice = {5}, double openSeconds = kDefaultOpenSeconds)
      : choice_(choice), openSeconds_(openSeconds) {}

  void Show(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed) override;
  int ShownCount() const { return shown_; }

 private:
  ReviewDialogChoice choice_;
  double openSeconds_;
  int shown_ = 0;
};

}  // namespace Platform::Review
