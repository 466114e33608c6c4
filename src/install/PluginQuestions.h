#pragma once
// The one thread that asks the installer plugin its questions: every question reads (or writes)
// the game folder or an add-on file, so none is asked on the main thread. Owned by the bridge
// (MinecraftPlugin), so it ends with the scene the app runs in.
//
// Guarantees: questions are asked one at a time, in the order given; each answer reaches the main
// thread through the main-thread dispatcher, exactly once, on a coming frame. A question that
// throws is answered as a failure (Answer's QuestionFailed) naming what went wrong. When the owner
// goes, the question being asked is waited for, and those not started yet are dropped: their
// answers never come. The thread starts with the first question.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "install/AddonCheckReport.h"
#include "install/GameFolderAnswer.h"
#include "install/ImportPlan.h"
#include "install/InstallerUnreachable.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace LoomwingMods::Install {

// The answer to a question that failed before the plugin could answer it (as when this device
// has no Java for it to run in).
inline GameFolderAnswer QuestionFailed(const GameFolderAnswer*, const std::string& why) {
  return GameFolderAnswer::Refused(
      InstallerUnreachable("installer_failed", "could not ask the add-on installer: " + why));
}
inline ImportPlan QuestionFailed(const ImportPlan*, const std::string& why) {
  return ImportPlan::Refused(
      "", InstallerUnreachable("installer_failed", "could not ask the add-on installer: " + why));
}
inline AddonCheckReport QuestionFailed(const AddonCheckReport*, const std::string& why) {
  return AddonCheckReport::Refused(
      InstallerUnreachable("installer_failed", "could not ask the add-on installer: " + why));
}

class PluginQuestions {
 public:
  PluginQuestions() = default;
  ~PluginQuestions();
  PluginQuestions(const PluginQuestions&) = delete;
  PluginQuestions& operator=(const PluginQuestions&) = delete;

  template <class Answer>
  void Ask(std::function<Answer()> ask, std::function<void(const Answer&)> onAnswer) {
    Enqueue([ask = std::move(ask), onAnswer = std::move(onAnswer)]() mutable {
      std::shared_ptr<const Answer> answer;
      try {
        answer = std::make_shared<const Answer>(ask());
      } catch (const std::exception& error) {
        answer = std::make_shared<const Answer>(QuestionFailed(static_cast<const Answer*>(nullptr), error.what()));
      } catch (...) {
        answer = std::make_shared<const Answer>(QuestionFailed(static_cast<const Answer*>(nullptr), "unknown error"));
      }
      Platform::MainThreadDispatcher::Post([answer, onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(*answer);
      });
    });
  }

  // Whether the owner has begun to go (tests: a question held in the plugin is released then).
  bool Stopping() const;

 private:
  void Enqueue(std::function<void()> question);
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> questions_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace LoomwingMods::Install
