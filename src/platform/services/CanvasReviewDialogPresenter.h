#pragma once
// Shows the rating dialog in the window, as widgets on a canvas of their own (ReviewDialog).
#include "platform/services/IReviewDialogPresenter.h"

namespace Platform::Review {

class CanvasReviewDialogPresenter final : public IReviewDialogPresenter {
 public:
  void Show(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed) override;
};

}  // namespace Platform::Review
