#include "platform/services/ReviewStoreSimulator.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/services/CanvasReviewDialogPresenter.h"
#include "platform/services/ReviewScript.h"

namespace Platform::Review {
namespace {

std::shared_ptr<IReviewDialogPresenter>& PresenterSlot() {
  static std::shared_ptr<IReviewDialogPresenter> presenter;
  return presenter;
}

}  // namespace

ReviewStoreSimulator::ReviewStoreSimulator(Scene& scene) : scene_(scene) {
  scene_.AddStage(FramePhase::Network, *this);
}

ReviewStoreSimulator::~ReviewStoreSimulator() { scene_.RemoveStage(*this); }

ReviewStoreSimulator& ReviewStoreSimulator::Of(Scene& scene) { return scene.Service<ReviewStoreSimulator>(); }

void ReviewStoreSimulator::SetDialogPresenter(std::shared_ptr<IReviewDialogPresenter> presenter) {
  MainThread::Check("ReviewStoreSimulator::SetDialogPresenter");
  PresenterSlot() = std::move(presenter);
}

std::shared_ptr<IReviewDialogPresenter> ReviewStoreSimulator::DialogPresenter() {
  auto& slot = PresenterSlot();
  if (!slot) slot = std::make_shared<CanvasReviewDialogPresenter>();
  return slot;
}

AsyncOperation<ReviewInfo> ReviewStoreSimulator::RequestFlow(std::shared_ptr<const void> client) {
  MainThread::Check("ReviewManager::RequestReviewFlow");
  AsyncOperation<ReviewInfo> operation;
  ReviewErrorCode outcome = Script::TakeRequestOutcome();
  After(Script::Latency(), std::move(client), [this, operation, outcome] {
    if (outcome != ReviewErrorCode::NoError) {
      operation.Complete(Result<ReviewInfo>::Failure(outcome));
      return;
    }
    operation.Complete(Result<ReviewInfo>::Success(Issue()));
  });
  return operation;
}

AsyncOperation<Empty> ReviewStoreSimulator::LaunchFlow(std::shared_ptr<const void> client,
                                                        const std::optional<ReviewInfo>& info) {
  MainThread::Check("ReviewManager::LaunchReviewFlow");
  AsyncOperation<Empty> operation;
  if (!Redeem(info)) {
    After(Script::Latency(), std::move(client),
          [operation] { operation.Complete(Result<Empty>::Failure(ReviewErrorCode::InvalidRequest)); });
    return operation;
  }
  Script::LaunchOutcome outcome = Script::TakeLaunchOutcome();
  auto keptClient = client;
  After(Script::Latency(), std::move(client), [this, operation, outcome, keptClient] {
    if (outcome.error != ReviewErrorCode::NoError) {
      operation.Complete(Result<Empty>::Failure(outcome.error));
    } else if (!outcome.showsDialog || dialogOpen_) {
      operation.Complete(Result<Empty>::Success(Empty{}));
    } else {
      OpenDialog(keptClient, operation);
    }
  });
  return operation;
}

void ReviewStoreSimulator::After(double seconds, std::shared_ptr<const void> client, std::function<void()> step) {
  pending_.push_back({scene_.Time() + seconds, std::move(client), std::move(step)});
}

ReviewInfo ReviewStoreSimulator::Issue() {
  ReviewInfo info(++lastInfoId_, scene_.Time());
  unusedInfo_.insert(info.Id());
  return info;
}

bool ReviewStoreSimulator::Redeem(const std::optional<ReviewInfo>& info) {
  return info && unusedInfo_.erase(info->Id()) == 1;
}

void ReviewStoreSimulator::OpenDialog(std::shared_ptr<const void> client, AsyncOperation<Empty> operation) {
  dialogOpen_ = true;
  std::weak_ptr<void> alive = token_;
  try {
    DialogPresenter()->Show(scene_, [this, alive, client, operation](ReviewDialogChoice choice) {
      if (!alive.expired()) DialogClosed(client, operation, choice);
    });
  } catch (const std::exception& error) {
    dialogOpen_ = false;
    Log::Error(std::string("Review dialog could not be shown: ") + error.what());
    operation.Complete(Result<Empty>::Failure(ReviewErrorCode::InternalError));
  }
}

void ReviewStoreSimulator::DialogClosed(std::shared_ptr<const void> client, AsyncOperation<Empty> operation,
                                        ReviewDialogChoice choice) {
  dialogOpen_ = false;
  choices_.push_back(choice);
  After(0.0, std::move(client), [operation] { operation.Complete(Result<Empty>::Success(Empty{})); });
}

void ReviewStoreSimulator::RunStage(Scene& scene) {
  double now = scene.Time();
  auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                      [now](const Pending& entry) { return entry.due > now; });
  std::vector<Pending> due(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
  pending_.erase(notDue, pending_.end());
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (auto& entry : due) entry.step();
}

std::optional<double> ReviewStoreSimulator::NextWakeTime(double now) const {
  (void)now;
  std::optional<double> wake;
  for (const auto& entry : pending_) {
    if (!wake || entry.due < *wake) wake = entry.due;
  }
  return wake;
}

}  // namespace Platform::Review
