#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "localization/LocalizedRichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "screens/NavigationRecorder.h"
#include "support/ScreenFixture.h"
#include "ui/screens/UniversalMessage/UniversalMessageController.h"
#include "ui/screens/UniversalMessage/UniversalMessageView.h"

namespace {

using namespace LoomwingMods::UI::UniversalMessage;

class UniversalMessageTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    windows = Testing::NavigationRecorder::Install([this] { return Clicks(); });
    popup = &ScreenObject("UniversalMessage");
    view = &popup->AddComponent<UniversalMessageView>();
    controller = &popup->AddComponent<UniversalMessageController>();
    view->messageText = &AddWidget<Platform::UI::RichTextLabel>("Message", *popup, {100, 900}, {880, 300});
    view->yesButton = &AddWidget<Platform::UI::Button>("Yes", *popup, {400, 500});
    scene->Start();
    runner.Step();
  }

  // What the window manager does for ShowUniversalMessage, with the text already translated.
  void Show(const std::string& text) {
    controller->SetMessage(text);
    controller->ShowScreenDirectly();
    runner.Step();
  }

  std::shared_ptr<Testing::NavigationRecorder> windows;
  Platform::SceneObject* popup = nullptr;
  UniversalMessageView* view = nullptr;
  UniversalMessageController* controller = nullptr;
};

TEST_F(UniversalMessageTest, TheLastMessageSetIsShownUnchanged) {
  Show("First <b>message</b>");
  Show("Second message");
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_EQ(view->MessageText()->Text(), "Second message");
}

TEST_F(UniversalMessageTest, YesClicksOnceAndAsksToHideThePopup) {
  Show("Hello");
  Tap(*view->YesButton());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(windows->calls, std::vector<std::string>{"HideUniversalMessage"});
  EXPECT_EQ(windows->clicksAtCall, std::vector<int>{1});
  EXPECT_TRUE(ads->calls.empty());
}

TEST_F(UniversalMessageTest, TextStaysBetweenShowings) {
  Show("Kept");
  controller->HideScreen(nullptr);
  EXPECT_FALSE(popup->ActiveSelf());
  controller->ShowScreenDirectly();
  EXPECT_EQ(view->MessageText()->Text(), "Kept");
}

// A question: its own caption on the yes button beside a no button; each answer closes the popup
// first and runs only its own action, once; a plain message afterwards has one button again.
TEST_F(UniversalMessageTest, AQuestionRunsTheChosenAnswerOnceAfterClosing) {
  view->noButton = &AddWidget<Platform::UI::Button>("No", *popup, {100, 500});
  auto& caption = view->yesButton->Object().AddComponent<LocalizedRichText>();
  view->yesCaption = &caption;
  struct Case {
    const char* tap;
    std::vector<std::string> answers;
  };
  for (const auto& c : std::vector<Case>{{"Yes", {"yes"}}, {"No", {"no"}}}) {
    std::vector<std::string> answers;
    windows->calls.clear();
    controller->SetQuestion("Remove it?", "remove_yes", [&] { answers.push_back("yes:" + windows->calls.back()); },
                            [&] { answers.push_back("no:" + windows->calls.back()); });
    controller->ShowScreenDirectly();
    runner.Step();
    EXPECT_EQ(caption.phraseName, "remove_yes");
    EXPECT_TRUE(view->NoButton()->Object().ActiveSelf());
    Tap(std::string(c.tap) == "Yes" ? *view->YesButton() : *view->NoButton());
    EXPECT_EQ(answers, std::vector<std::string>{c.answers[0] + ":HideUniversalMessage"});
    controller->ShowScreenDirectly();  // shown again without a new question: no answer is left
    runner.Step();
    Tap(*view->YesButton());
    EXPECT_EQ(answers.size(), 1u);
  }
  Show("Done.");
  EXPECT_EQ(caption.phraseName, UniversalMessageController::kOkPhrase);
  EXPECT_FALSE(view->NoButton()->Object().ActiveSelf());
}

TEST_F(UniversalMessageTest, HiddenPopupDoesNotAnswerItsButton) {
  Show("Hello");
  controller->HideScreen(nullptr);
  view->YesButton()->Click();
  EXPECT_TRUE(windows->calls.empty());
}

}  // namespace
