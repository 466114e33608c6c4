// The screen an add-on file opens on, in the real scene with the real installer plugin: the plan
// shown, an install and its answer, a refusal, and the ways back to the main menu.
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>

#include "app/LaterStartScene.h"
#include "core/AppCore.h"
#include "core/InstalledAddons.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "support/StoredZip.h"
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
  std::string Text(LocalizedRichText* caption) {
    return Text(caption ? caption->GetComponent<Platform::UI::RichTextLabel>() : nullptr);
  }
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

  // Kept apart from the game folder, so that writing a test file never makes the game folder look
  // changed.
  Testing::TempFolder files;  // the user's own add-on files
  AddonFileScreenController* screen = nullptr;
  AddonFileScreenView* view = nullptr;
};

TEST_F(AddonFileScreenTest, ShowsThePlanInstallsAndShowsTheAnswer) {
  OpenOverTheMainMenu(kDragonFlight);
  EXPECT_EQ(Text(view->NameText()), "loomwing_dragon_flight.mcaddon");
  EXPECT_THAT(Text(view->PiecesText()), HasSubstr("<b>Behavior pack</b>  Dragon Flight BP 1.1.0: new"));
  EXPECT_THAT(Text(view->PiecesText()), HasSubstr("<b>Resource pack</b>  Dragon Flight RP 1.1.0: new"));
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

// What the game would find broken in the file ends the plan as a warning, and a tap on the
// details says what; the install is offered all the same.
TEST_F(AddonFileScreenTest, WhatTheCheckFindsIsAWarningWithItsDetails) {
  Testing::WriteStoredZip(files.Path() / "odd.mcpack", {
      {"manifest.json", R"({"format_version": 2, "header": {"name": "Odd", "uuid": "1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e",
        "version": [1, 0, 0]}, "modules": [{"type": "resources", "uuid": "2b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e",
        "version": [1, 0, 0]}]})"},
      {"entity/odd.entity.json", R"({"format_version": "1.10.0", "minecraft:client_entity": {"description": {
        "identifier": "minecraft:odd", "geometry": {"default": "geometry.loomwing.nowhere"}}}})"}});
  OpenOverTheMainMenu(files.Path() / "odd.mcpack");
  ASSERT_TRUE(RunUntil([&] { return view->CheckDetailsButton()->Object().ActiveInHierarchy(); }));
  EXPECT_EQ(Text(view->PlanText()), "Install puts these into the game.\n⚠ The game would find problems in this add-on (1)."
                                    " Tap here to see them.");
  EXPECT_TRUE(view->InstallButton()->Object().ActiveInHierarchy());
  Tap(view->CheckDetailsButton());
  ASSERT_TRUE(RunUntil([&] { return Active("Message"); }));
  auto* message = session->Scene().FindObject("Message")->FindInTree("Text")->GetComponent<Platform::UI::RichTextLabel>();
  EXPECT_EQ(Text(message), "What the game would find broken, checked against what this app knows of the game (version"
                           " 1.26.40.5), as no installed game was found:\n\n<b>odd.mcpack/entity/odd.entity.json</b>\n"
                           "minecraft:odd names geometry geometry.loomwing.nowhere, which neither the add-on nor the game's"
                           " packs 1.26.40.5 has");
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
  // The catalogue's own plans read the game folder in the background: they end first.
  const auto& addons = *session->Scene().FindComponent<LoomwingMods::Core::InstalledAddons>();
  ASSERT_TRUE(RunUntil([&] {
    const auto& catalogue = LoomwingMods::Core::AppCore::Instance()->modDescriptions;
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
      if (!addons.State(static_cast<int>(id)).answered) return false;
    }
    return true;
  }));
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

// Once installed, the screen tells what the game holds now, not what it held before: no piece
// is "new" any more, the mark is a check, nothing is left to cancel, and the packs can be turned
// on in a world right here.
TEST_F(AddonFileScreenTest, AfterAnInstallThePiecesReadAsInstalledAndAWorldCanHaveThemOn) {
  const fs::path world = GameFolder() / "minecraftWorlds" / "w1";
  fs::create_directories(world / "db");
  std::ofstream(world / "levelname.txt") << "Castle";
  std::ofstream(world / "level.dat") << "level";
  OpenOverTheMainMenu(kDragonFlight);
  EXPECT_FALSE(view->WorldButton()->Object().ActiveInHierarchy()) << "nothing is in the game yet";
  EXPECT_EQ(Text(view->CancelCaption()), "Cancel");

  Tap(view->InstallButton());
  ASSERT_TRUE(RunUntil([&] {
    return screen->CurrentState() == State::Answered && Text(view->PiecesText()).find("new") == std::string::npos;
  })) << Text(view->PiecesText());
  EXPECT_THAT(Text(view->PiecesText()), HasSubstr("<b>Behavior pack</b>  Dragon Flight BP 1.1.0: already installed"));
  EXPECT_THAT(Text(view->PiecesText()), HasSubstr("<b>Resource pack</b>  Dragon Flight RP 1.1.0: already installed"));
  EXPECT_EQ(Text(view->PlanText()), "Installed. Start the game to use it.");
  EXPECT_TRUE(view->DoneIcon()->ActiveInHierarchy());
  EXPECT_FALSE(view->FileIcon()->ActiveInHierarchy());
  EXPECT_EQ(Text(view->CancelCaption()), "Close");

  Tap(view->WorldButton());
  ASSERT_TRUE(RunUntil([&] { return Active("WorldChoice"); }));
  auto* first = session->Scene().FindObject("WorldChoice")->FindInTree("World1");
  ASSERT_NE(first, nullptr);
  Tap(first->GetComponent<Platform::UI::Button>());
  ASSERT_TRUE(RunUntil([&] { return Active("Message"); }));
  for (const char* list : {"world_behavior_packs.json", "world_resource_packs.json"}) {
    std::ifstream packs(world / list);
    const std::string text{std::istreambuf_iterator<char>(packs), {}};
    EXPECT_THAT(text, HasSubstr("pack_id")) << list;
  }
  EXPECT_TRUE(Active("AddonFile"));
}

// The mark over the name tells how the file stands, and a file that cannot be installed never
// shows the download arrow.
TEST_F(AddonFileScreenTest, TheMarkShowsTheFileAnErrorOrThatItIsInTheGame) {
  files.Write("broken.mcpack", "plain text");
  auto open = [&](const fs::path& file) {
    windows->ShowAddonFileScreen(file);
    ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Planned; }));
  };
  const struct {
    const char* what;
    std::function<void()> open;
    bool file, failed, done;
    const char* caption;
  } cases[] = {
      {"to be installed", [&] { open(kDragonFlight); }, true, false, false, "Cancel"},
      {"refused", [&] { open(files.Path() / "broken.mcpack"); }, false, true, false, "Close"},
      {"not installed",
       [&] {
         open(kDragonFlight);
         fs::remove_all(GameFolder());
         Tap(view->InstallButton());
         RunUntil([&] { return screen->CurrentState() == State::Answered; });
       },
       false, true, false, "Close"},
  };
  windows->ShowStartMenu();
  runner->RunFor(1.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    EXPECT_EQ(view->FileIcon()->ActiveInHierarchy(), c.file);
    EXPECT_EQ(view->FailedIcon()->ActiveInHierarchy(), c.failed);
    EXPECT_EQ(view->DoneIcon()->ActiveInHierarchy(), c.done);
    EXPECT_EQ(Text(view->CancelCaption()), c.caption);
    Tap(view->BackButton());
    runner->RunFor(1.0);
  }
}

// A name too long for a line breaks at its joints, never inside its extension.
TEST_F(AddonFileScreenTest, ALongFileNameNeverBreaksInsideItsExtension) {
  const fs::path longName = files.Path() / "copy_of_the_dragon_flights.mcaddon";
  fs::copy_file(kDragonFlight, longName);
  OpenOverTheMainMenu(longName);
  const auto& layout = view->NameText()->Layout();
  ASSERT_GE(layout.Lines().size(), 2u);
  EXPECT_LE(layout.Lines().size(), 2u);
  int withTheExtension = 0;
  for (const auto& piece : layout.Pieces()) withTheExtension += piece.text.find(".mcaddon") != std::string::npos;
  EXPECT_EQ(withTheExtension, 1) << "the extension whole on one line";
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

// A file handed to the running app by a later start: before the start is over it waits for it;
// during an install from this screen it waits until that answer has been seen and closed.
TEST_F(AddonFileScreenTest, AFileHandedToTheRunningAppOpensWhenThePlayerCanSeeIt) {
  windows->OpenAddonFile(kDragonFlight);
  runner->RunFor(1.0);
  EXPECT_FALSE(Active("AddonFile")) << "opened before the start was over";
  windows->ShowStartMenu();
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Planned; }));
  EXPECT_EQ(Text(view->NameText()), "loomwing_dragon_flight.mcaddon");

  Tap(view->InstallButton());
  files.Write("second.mcpack", "plain text");
  windows->OpenAddonFile(files.Path() / "second.mcpack");
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Answered; }));
  EXPECT_EQ(Text(view->PlanText()), "Installed. Start the game to use it.") << "the answer is shown, not replaced";
  Tap(view->CancelButton());
  ASSERT_TRUE(RunUntil([&] { return screen->CurrentState() == State::Planned; }));
  EXPECT_TRUE(Active("AddonFile"));
  EXPECT_EQ(Text(view->NameText()), "second.mcpack");
}

}  // namespace
