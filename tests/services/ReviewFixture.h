#pragma once
// A UI scene with a fresh simulated review store: nothing scripted, the default latency, and
// a rating dialog that closes by itself (tests that tap the window's dialog put it back).
#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/services/AutoClosingReviewDialogPresenter.h"
#include "platform/services/ReviewScript.h"
#include "platform/services/ReviewStoreSimulator.h"
#include "support/UIFixture.h"

namespace Testing {

struct ReviewFixture : UIFixture {
  std::shared_ptr<Platform::Review::AutoClosingReviewDialogPresenter> presenter =
      std::make_shared<Platform::Review::AutoClosingReviewDialogPresenter>();
  Platform::LogCapture log;

  ReviewFixture() {
    Platform::Review::Script::Reset();
    Platform::Review::ReviewStoreSimulator::SetDialogPresenter(presenter);
    scene->Start();
  }
  ~ReviewFixture() {
    scene.reset();
    Platform::Review::ReviewStoreSimulator::SetDialogPresenter(nullptr);
    Platform::Review::Script::Reset();
  }

  void UseWindowDialog() { Platform::Review::ReviewStoreSimulator::SetDialogPresenter(nullptr); }
  Platform::Review::ReviewStoreSimulator& Store() { return Platform::Review::ReviewStoreSimulator::Of(*scene); }
  std::vector<std::string> ReviewLines() const { return log.TextsStartingWith("Review flow"); }
};

}  // namespace Testing
