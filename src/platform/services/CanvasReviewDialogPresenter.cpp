#include "platform/services/CanvasReviewDialogPresenter.h"

#include <utility>

#include "platform/services/ReviewDialog.h"

namespace Platform::Review {

void CanvasReviewDialogPresenter::Show(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed) {
  ReviewDialog::Open(scene, std::move(onClosed));
}

}  // namespace Platform::Review
