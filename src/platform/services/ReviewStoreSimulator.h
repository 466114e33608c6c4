#pragma once
// The store's in-app review service as a desktop simulator, one per scene: it answers
// review-flow requests after a small virtual-time latency, hands out one-time review
// information, and on a launch shows its rating dialog and completes when that closes.
// What it does is set by Review::Script; it logs nothing of its own.
// Guarantees: main thread only. Every completion runs in this service's frame stage (the
// network phase) on a coming frame, never inside the call that started it. A client taking
// part in an operation is kept alive until that operation has completed. Only one dialog is
// open at a time: a launch while one is open completes without a second one, as a real store
// quietly declines. When the scene ends, operations still in flight never complete.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/scene/FrameStage.h"
#include "platform/scene/SceneService.h"
#include "platform/services/AsyncOperation.h"
#include "platform/services/IReviewDialogPresenter.h"
#include "platform/services/ReviewInfo.h"

namespace Platform {
class Scene;
}

namespace Platform::Review {

class ReviewStoreSimulator : public SceneService, public IFrameStage {
 public:
  explicit ReviewStoreSimulator(Scene& scene);
  ~ReviewStoreSimulator() override;

  static ReviewStoreSimulator& Of(Scene& scene);

  // Who shows the rating dialog; none puts back the default, the dialog in the window.
  static void SetDialogPresenter(std::shared_ptr<IReviewDialogPresenter> presenter);
  static std::shared_ptr<IReviewDialogPresenter> DialogPresenter();

  // The client's side (ReviewManager); `client` is held until the operation completes.
  AsyncOperation<ReviewInfo> RequestFlow(std::shared_ptr<const void> client);
  AsyncOperation<Empty> LaunchFlow(std::shared_ptr<const void> client, const std::optional<ReviewInfo>& info);

  bool IsDialogOpen() const { return dialogOpen_; }
  // How each dialog closed, oldest first (what the user would have told the store).
  const std::vector<ReviewDialogChoice>& Choices() const { return choices_; }
  // Expires with this service, for callbacks that may outlive the scene.
  std::weak_ptr<void> Token() const { return token_; }

  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

 private:
  struct Pending {
    double due;
    std::shared_ptr<const void> client;
    std::function<void()> step;
  };

  void After(double seconds, std::shared_ptr<const void> client, std::function<void()> step);
  ReviewInfo Issue();
  bool Redeem(const std::optional<ReviewInfo>& info);
  void OpenDialog(std::shared_ptr<const void> client, AsyncOperation<Empty> operation);
  void DialogClosed(std::shared_ptr<const void> client, AsyncOperation<Empty> operation, ReviewDialogChoice choice);

  Scene& scene_;
  std::vector<Pending> pending_;
  std::uint64_t lastInfoId_ = 0;
  std::unordered_set<std::uint64_t> unusedInfo_;
  bool dialogOpen_ = false;
  std::vector<ReviewDialogChoice> choices_;
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

}  // namespace Platform::Review
