// The installer plugin's questions on their one thread: answers on the main thread in the order
// asked, a question that throws answered as a failure, and the owner's end waiting for the
// question being asked while dropping those not started.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "install/PluginQuestions.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "support/SceneFixture.h"

using namespace LoomwingMods::Install;

namespace {

class PluginQuestionsTest : public ::testing::Test, public Testing::SceneFixture {
 protected:
  void SetUp() override { Platform::MainThreadDispatcher::Clear(); }
  void TearDown() override { Platform::MainThreadDispatcher::Clear(); }

  // Frames until `done`, the worker given time to answer between them without a wait of ours.
  bool StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 100000 && !done(); ++frame) {
      std::this_thread::yield();
      runner.Step();
    }
    return done();
  }
};

TEST_F(PluginQuestionsTest, AnswersComeOnTheMainThreadInTheOrderAskedAndAThrowIsAFailure) {
  PluginQuestions questions;
  std::vector<std::string> answers;
  bool onMainThread = true;
  auto record = [&](const GameFolderAnswer& answer) {
    onMainThread = onMainThread && Platform::MainThread::IsCurrent();
    answers.push_back(answer.outcome == GameFolderAnswer::Outcome::Refused ? "refused: " + answer.refusal.message
                                                                           : answer.gameDir);
  };
  auto done = [](std::string folder) {
    return [folder] {
      GameFolderAnswer answer;
      answer.outcome = GameFolderAnswer::Outcome::Done;
      answer.gameDir = folder;
      return answer;
    };
  };
  questions.Ask<GameFolderAnswer>(done("first"), record);
  questions.Ask<GameFolderAnswer>([]() -> GameFolderAnswer { throw std::runtime_error("the VM went away"); }, record);
  questions.Ask<GameFolderAnswer>(done("third"), record);
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
  EXPECT_EQ(answers, (std::vector<std::string>{
                         "first", "refused: could not ask the add-on installer: the VM went away", "third"}));
  EXPECT_TRUE(onMainThread);
}

// As when the app ends while the plugin works on a question: the end waits for that question
// (the plugin's thread is never left running into the process's exit), and the ones after it
// are never asked.
TEST_F(PluginQuestionsTest, TheEndWaitsForTheQuestionBeingAskedAndDropsTheRest) {
  auto questions = std::make_unique<PluginQuestions>();
  std::atomic<bool> asking{false}, release{false}, finished{false}, laterAsked{false};
  questions->Ask<ImportPlan>(
      [&] {
        asking = true;
        while (!release) std::this_thread::yield();
        finished = true;
        return ImportPlan::Refused("a.mcpack", LoomwingMods::Install::Refusal::Of("installer_failed", "held"));
      },
      nullptr);
  questions->Ask<ImportPlan>(
      [&] {
        laterAsked = true;
        return ImportPlan::Refused("b.mcpack", LoomwingMods::Install::Refusal::Of("installer_failed", "later"));
      },
      nullptr);
  while (!asking) std::this_thread::yield();
  const PluginQuestions* ending = questions.get();  // reset() lets go of the pointer before it destroys
  std::thread releaser([&] {
    while (!ending->Stopping()) std::this_thread::yield();
    release = true;
  });
  questions.reset();
  releaser.join();
  EXPECT_TRUE(finished) << "the end came before the question being asked had finished";
  EXPECT_FALSE(laterAsked);
}

}  // namespace
