// The screen an add-on file opens on, in the real scene with the real installer plugin: the plan
// shown, an install and its answer, a refusal, and the ways back to the main menu.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/LaterStartScene.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "support/TempFolder.h"
#include "ui/screens/AddonFileScreen/AddonFileScreenController.h"

namespace {

namespace fs = std::filesystem;
using LoomwingMods::UI::AddonFileScreen::AddonFileScreenController;
using LoomwingMods::UI::AddonFileScreen::AddonFileScreenView;
using testing::HasSubstr;
using testing::Not;
using State = AddonFileScreenController::State;

const fs::path kDragonFlight = fs::path(LW_ASSETS_DIR) / "addons" / "loomwing_dragon_flight.mcaddon";

class AddonFileScreenTest : public LaterStartScene {
 protected:
  void SetUp() override {
    LaterStartScene::SetUp();
    screen = windows->addonFileScreenController.Get();
    view = screen->Object().GetComponent<AddonFileScreenView>();
  }
  fs::path GameFolder() const { return game.Path(); }
  std::string Text(Platform::UI::RichTextLabel* label) { return label ? label->Text() : "(no label)"; }
  // Frames until `done`; the plugin answers from its own thread, so real time bounds the wait.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) runner->RunFrames(1);
    runner->RunFor(0.5);  // screen animations settle
    return done();
  }
  void OpenOverTheMainMenu(const fs::path& file) {
    windows->OpenAddonFileAfterStart(file);
    windows->ShowStartMenu();
    ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Planned; }));
    ASSERT_TRUE(Active("AddonFile"));
  }
  void Tap(Platform::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    Platform::UI::TestInput::Tap(*button);
    runner->RunFrames(2);
  }

  Testing::TempFolder files;  // the user's own add-on files
  AddonFileScreenController* screen = nullptr;
  AddonFileScreenView* view = nullptr;
};

TEST_F(AddonFileScreenTest, ShowsThePlanInstallsAndShowsTheAnswer) {
  OpenOverTheMainMenu(kDragonFlight);
  EXPECT_EQ(Text(view->NameText()), "loomwing_dragon_flight.mcaddon");
  EXPECT_THAT(Text(view->PiecesText()), HasSubstr("<b>Behavior pack</b>  Dragon Flight BP 1.0.0: new"));
  EXPECT_THAT(Text(view->PiecesText()), HasSubstr("<b>Resource pack</b>  Dragon Flight RP 1.0.0: new"));
  EXPECT_EQ(Text(view->PlanText()), "Install puts these into the game.");
  EXPECT_TRUE(view->InstallButton()->Object().ActiveInHierarchy());
  EXPECT_TRUE(fs::is_empty(GameFolder())) << "showing the plan changes nothing";

  Tap(view->InstallButton());
  EXPECT_TRUE(Active("Saving"));
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Answered; }));
  EXPECT_FALSE(Active("Saving"));
  EXPECT_TRUE(Active("AddonFile"));
  EXPECT_EQ(Text(view->PlanText()), "Installed. Start the game to use it.");
  EXPECT_TRUE(fs::exists(GameFolder() / "behavior_packs" / "loomwing_dragon_flight BP" / "manifest.json"));
  EXPECT_FALSE(view->InstallButton()->Object().ActiveInHierarchy());

  Tap(view->CancelButton());
  runner->RunFor(1.0);
  EXPECT_FALSE(Active("AddonFile"));
  EXPECT_TRUE(Active("MainMenu"));
}

// The plugin's reason in the player's language, with no English in it; the plugin's own words
// only behind "Details".
TEST_F(AddonFileScreenTest, ARefusedFileSaysWhyInThePlayersLanguageAndOffersNoInstall) {
  const struct {
    const char* language;
    const char* says;
  } cases[] = {
      {"English", "This file cannot be installed:\n\xE2\x80\x9C" "broken.mcpack\xE2\x80\x9D is not a valid add-on archive."},
      {"Russian", "Этот файл нельзя установить:\n«broken.mcpack» — не архив аддона"},
      {"Spanish", "«broken.mcpack» no es un archivo de complemento válido."},
  };
  files.Write("broken.mcpack", "plain text");
  OpenOverTheMainMenu(files.Path() / "broken.mcpack");
  EXPECT_FALSE(view->InstallButton()->Object().ActiveInHierarchy());
  auto& localization = Platform::Localization::Localization::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    localization.SetCurrentLanguage(c.language);
    runner->RunFrames(2);
    EXPECT_THAT(Text(view->PlanText()), HasSubstr(c.says));
    EXPECT_THAT(Text(view->PlanText()), Not(HasSubstr("zip file")));
    ASSERT_TRUE(view->DetailsButton()->Object().ActiveInHierarchy());
    Tap(view->DetailsButton());
    EXPECT_THAT(Text(view->PlanText()), HasSubstr("broken archive: broken.mcpack is not a valid zip file"));
    Tap(view->DetailsButton());
    EXPECT_THAT(Text(view->PlanText()), Not(HasSubstr("zip file")));
  }
  localization.SetCurrentLanguage("English");

  // The back key returns to the main menu.
  Platform::UI::TestInput::PressBack();
  runner->RunFor(1.0);
  EXPECT_FALSE(Active("AddonFile"));
  EXPECT_TRUE(Active("MainMenu"));
}

TEST_F(AddonFileScreenTest, AnInstallThePluginRefusesShowsItsMessage) {
  OpenOverTheMainMenu(kDragonFlight);
  fs::remove_all(GameFolder());  // the game is gone between the plan and the install
  Tap(view->InstallButton());
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Answered; }));
  EXPECT_THAT(Text(view->PlanText()),
              HasSubstr("Not installed; the game was left as it was:\nMinecraft was not found. The app looks for the "
                        "game's folder here:\n" + GameFolder().string()));
  EXPECT_FALSE(Active("Saving"));
  EXPECT_FALSE(fs::exists(GameFolder()));

  // The bar's back button returns to the main menu.
  Tap(view->BackButton());
  runner->RunFor(1.0);
  EXPECT_TRUE(Active("MainMenu"));
}

TEST_F(AddonFileScreenTest, APlanForAScreenCancelledMeanwhileIsDropped) {
  windows->ShowStartMenu();
  runner->RunFor(1.0);
  windows->ShowAddonFileScreen(kDragonFlight);
  Tap(view->CancelButton());
  runner->RunFor(1.0);
  EXPECT_TRUE(Active("MainMenu"));
  EXPECT_FALSE(Active("AddonFile"));

  files.Write("broken.mcpack", "plain text");
  windows->ShowAddonFileScreen(files.Path() / "broken.mcpack");
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Planned; }));
  runner->RunFrames(10);
  EXPECT_THAT(Text(view->PlanText()), HasSubstr("is not a valid add-on archive")) << "the first file's plan never shows";
  EXPECT_EQ(Text(view->NameText()), "broken.mcpack");
}

}  // namespace
