#include "platform/services/AutoClosingReviewDialogPresenter.h"

#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Platform::Review {
namespace {

// Holds the open dialog in the scene, so it closes on the scene's clock, or when the scene
// ends.
class AutoClosingDialog final : public Component {
 public:
  void Open(ReviewDialogChoice choice, double seconds, std::function<void(ReviewDialogChoice)> onClosed) {
    onClosed_ = std::move(onClosed);
    StartTask(CloseAfter(choice, static_cast<float>(seconds)));
  }

 protected:
  void OnDestroy() override { Close({0}); }

 private:
  FrameTask CloseAfter(ReviewDialogChoice choice, float seconds) {
    co_await WaitSeconds{seconds};
    Close(choice);
    Object().Destroy();
  }

  void Close(ReviewDialogChoice choice) {
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (onClosed) onClosed(choice);
  }

  std::function<void(ReviewDialogChoice)> onClosed_;
};

}  // namespace

void AutoClosingReviewDialogPresenter::Show(Scene& scene, std::function<void(ReviewDialogChoice)> onClosed) {
  ++shown_;
  auto& dialog = scene.CreateObject("ReviewDialog (auto-closing)").AddComponent<AutoClosingDialog>();
  dialog.Open(choice_, openSeconds_, std::move(onClosed));
}

}  // namespace Platform::Review
