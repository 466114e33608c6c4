#pragma once
// Shows the simulated store's rating dialog. The desktop shows it in the window
// (CanvasReviewDialogPresenter); tests may use one that closes by itself.
#include <functional>

namespace Platform {
class Scene;
}

namespace Platform::Review {

// How the user left the dialog: a rating of 1 to 5 stars, or 0 for "Not now".
struct ReviewDialogChoice {
  int stars = 0;
  bool operator==(const ReviewDialogChoice&) const = default;
};

class IReviewDialogPresenter {
 public:
  virtual ~IReviewDialogPresenter() = default;
  // Shows the dialog in `scene` and calls `onClosed` exactly once when it closes, on the
  // main thread and never inside this call.
  virtual void Show(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed) = 0;
};

}  // namespace Platform::Review
