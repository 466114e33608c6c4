// The install result screen in the real scene tells what became of the install: the success
// text of the way it went with a check mark, or for a refusal or failure the error headline,
// what went wrong in plain words of the current language and the installer's own reason, with
// no check mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/AppInScene.h"
#include "core/AppCore.h"
#include "platform/localization/Localization.h"
#include "platform/services/GameProcessProbe.h"
#include "platform/ui/RectTransform.h"
#include "support/ExpectLog.h"
#include "ui/windows/WindowsManager.h"

namespace {

namespace fs = std::filesystem;

class InstallResult : public Testing::AppInScene {
 public:
  void SetUp() override { Start(game.Path()); }
  void TearDown() override {
    Platform::Localization::Localization::Instance().SetCurrentLanguage("English");
    Platform::GameProcesses::Set(nullptr);
    AppInScene::TearDown();
  }

  // The app with its install screen open, installing into `gameFolder`.
  void Start(const fs::path& gameFolder) {
    StartApp(false, gameFolder);
    windows = session->Scene().FindComponent<LoomwingMods::WindowsManager>();
    windows->ShowInstallModScreen(0);
    runner->RunFor(1.0);
  }

  std::string Text(const std::string& part) const { return AppInScene::Text("InstallResult/" + part); }
  bool Shown(const std::string& part) const { return Active("InstallResult/" + part); }

  // The plugin's answer to a manual install, as the application core receives it.
  void ManualInstallAnswered(const std::string& error) {
    windows->ShowSavingPopup();
    runner->RunFor(0.5);
    auto* core = LoomwingMods::Core::AppCore::Instance();
    if (error.empty()) {
      core->SavingSucceful();
    } else {
      core->SavingUnssucceful(error);
    }
    runner->RunFor(1.0);
  }

  LoomwingMods::WindowsManager* windows = nullptr;
};

struct Case {
  const char* what;
  std::string error;  // the plugin's message; empty: success
  const char* english;
  const char* russian;
};

TEST_F(InstallResult, AManualInstallShowsThePluginsAnswerInPlainWords) {
  const Case cases[] = {
      {"success", "", "in the game's folder now", "уже в папке игры"},
      {"a newer version", "a newer version (1.2.0) of Glowing Ores is already installed",
       "A newer version of this add-on is already in the game", "более новая версия"},
      {"damaged archive", "damaged archive: manifest.json fails its checksum", "file is damaged", "повреждён"},
      {"broken archive", "broken archive: unexpected end of the central directory", "file is damaged", "повреждён"},
      {"broken manifest", "broken manifest.json: expected a JSON object", "file is damaged", "повреждён"},
      {"unsafe archive", "unsafe archive: an entry leaves the folder", "something unsafe or too big", "небезопасное"},
      {"too large", "archive too large: 5000000000 bytes", "something unsafe or too big", "слишком большое"},
      {"not an add-on", "not a Minecraft add-on: no manifest.json", "not an add-on the game can use", "не является аддоном"},
      {"two worlds", "an add-on can hold at most one world", "not an add-on the game can use", "не является аддоном"},
      {"missing file", "the add-on file does not exist: /tmp/x.mcpack", "could not be read", "Не удалось прочитать"},
      {"write failed",
       "could not install the add-on: not enough room in /games; the game folder was left as it was",
       "could not be written into the game's folder", "Не удалось записать"},
      {"busy", "the game folder is busy", "busy with another install", "занята другой установкой"},
      {"another user's lock", "the game folder is busy: another user (kim) holds its lock in /games",
       "locked by another user", "заблокирована другим пользователем"},
      {"another user's lock file",
       "could not install the add-on: the game folder's lock /games/.loomwing-lock belongs to another user (kim); only"
       " that user can change the game folder; the game folder was left as it was",
       "locked by another user", "заблокирована другим пользователем"},
      {"a link out", "could not install the add-on: behavior_packs is a link to /elsewhere, outside the game folder;"
                     " the game folder was left as it was",
       "is a link that leads outside it", "ссылка, ведущая за её пределы"},
      {"game missing", "the game was not found: /home/me/games/com.mojang does not exist",
       "Minecraft was not found. We looked for the game's folder here:\n/home/me/games/com.mojang",
       "Minecraft не найден. Мы искали папку игры здесь:\n/home/me/games/com.mojang"},
      {"unknown", "java.lang.OutOfMemoryError", "Something went wrong", "что-то пошло не так"},
  };
  auto& localization = Platform::Localization::Localization::Instance();
  for (const char* language : {"English", "Russian"}) {
    localization.SetCurrentLanguage(language);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(language) + ": " + c.what);
      windows->ShowInstallModScreen(0);
      runner->RunFor(1.0);
      ManualInstallAnswered(c.error);
      ASSERT_TRUE(Shown("Text"));
      bool success = c.error.empty();
      EXPECT_EQ(Shown("Done"), success);
      EXPECT_EQ(Shown("Failed"), !success);
      EXPECT_EQ(Shown("Headline"), !success);
      EXPECT_EQ(Shown("Reason"), !success);
      EXPECT_NE(Text("Text").find(std::string(language) == "English" ? c.english : c.russian), std::string::npos)
          << Text("Text");
      if (success) {
        EXPECT_EQ(Text("Title"), std::string(language) == "English" ? "Installed!" : "Установлено!");
        // A manual install does not send the user to the manual install.
        EXPECT_EQ(Text("Text").find("manual install"), std::string::npos);
      } else {
        EXPECT_EQ(Text("Headline"), *localization.Translate("saving_result_error"));
        EXPECT_EQ(Text("Reason"), c.error);
        EXPECT_EQ(Text("Title"), std::string(language) == "English" ? "Not installed" : "Не установлено");
      }
      // The screen offers a way back.
      EXPECT_TRUE(Shown("BackToMods"));
      EXPECT_TRUE(Shown("Header/Back"));
    }
  }
}

// The real plugin behind the real buttons: a game folder that is not there is named, and not
// made.
TEST_F(InstallResult, AMissingGameFolderIsNamedAndNotCreated) {
  TearDown();
  fs::path missing = game.Path() / "com.mojang";
  Start(missing);
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "the game was not found"};
  Tap("Install/Manual");
  WaitFor([&] { return Shown("Text"); });
  runner->RunFor(1.0);
  EXPECT_TRUE(Shown("Failed"));
  EXPECT_FALSE(Shown("Done"));
  EXPECT_NE(Text("Text").find("Minecraft was not found"), std::string::npos);
  EXPECT_NE(Text("Text").find(missing.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(InstallResult, TheAutomaticInstallSaysWhenTheSystemOpenerCannotOpenTheFile) {
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"English", "could not open the add-on file with Minecraft"},
               {"Russian", "не удалось открыть файл аддона"}};
  auto& localization = Platform::Localization::Localization::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    localization.SetCurrentLanguage(c.language);
    opener->FailFiles("");
    windows->ShowInstallModScreen(0);
    runner->RunFor(1.0);
    Tap("Install/Auto");
    runner->RunFor(1.0);
    EXPECT_TRUE(Shown("Done"));
    EXPECT_EQ(Text("Text"), *localization.Translate("result_text"));

    windows->ShowInstallModScreen(0);
    runner->RunFor(1.0);
    opener->FailFiles("the system opener has no app that opens this file");
    Tap("Install/Auto");
    runner->RunFor(1.0);
    EXPECT_FALSE(Shown("Done"));
    EXPECT_TRUE(Shown("Failed"));
    EXPECT_NE(Text("Text").find(c.text), std::string::npos) << Text("Text");
    EXPECT_EQ(Text("Reason"), "the system opener has no app that opens this file");
  }
}

// What the screen offers next follows from how the install went. The world button tells that the
// add-on is in the game folder now: only a manual install that worked can say so; the automatic
// one only handed the file on. A rating is asked for only after a success, below every other
// action shown, with no hole where a hidden one would be.
TEST_F(InstallResult, WhatTheScreenOffersNextFollowsFromHowTheInstallWent) {
  const struct {
    const char* what;
    std::function<void(InstallResult&)> install;
    bool world;
    bool rating;
  } cases[] = {
      {"manual, installed", [](InstallResult& t) { t.ManualInstallAnswered(""); }, true, true},
      {"manual, refused", [](InstallResult& t) { t.ManualInstallAnswered("the game folder is busy"); }, false, false},
      {"manual, game missing",
       [](InstallResult& t) { t.ManualInstallAnswered("the game was not found: /games/com.mojang does not exist"); },
       false, false},
      {"automatic, handed on",
       [](InstallResult& t) {
         t.opener->FailFiles("");
         t.Tap("Install/Auto");
         t.runner->RunFor(1.0);
       },
       false, true},
      {"automatic, not opened",
       [](InstallResult& t) {
         t.opener->FailFiles("the system opener has no app that opens this file");
         t.Tap("Install/Auto");
         t.runner->RunFor(1.0);
       },
       false, false},
  };
  auto rect = [&](const char* part) {
    return Find(std::string("InstallResult/") + part)->GetComponent<Platform::UI::RectTransform>()->WorldRect();
  };
  // Each case after the one before, so a button left over from a success shows up too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    windows->ShowInstallModScreen(0);
    runner->RunFor(1.0);
    c.install(*this);
    ASSERT_TRUE(Shown("Text"));
    EXPECT_EQ(Shown("WorldButton"), c.world);
    EXPECT_EQ(Shown("RateUs"), c.rating);
    if (!c.rating) continue;
    const auto above = rect(c.world ? "WorldButton" : "BackToMods");
    const auto rate = rect("RateUs");
    EXPECT_LT(rate.Top(), above.y) << "below the last action shown";
    EXPECT_LT(above.y - rate.Top(), 60.0f) << "with no hole between";
    if (c.world) {
      EXPECT_LT(rect("WorldButton").Top(), rect("BackToMods").y);
    }
  }
}

// After the real plugin's install the add-on is turned on in a world the way its description
// screen does it, and the back key closes the world list alone, back to the result screen.
TEST_F(InstallResult, AfterAManualInstallTheAddOnIsTurnedOnInAWorldChosenFromTheList) {
  const fs::path world = game.Path() / "minecraftWorlds" / "w1";
  fs::create_directories(world / "db");
  std::ofstream(world / "levelname.txt") << "Castle";
  std::ofstream(world / "level.dat") << "level";
  Tap("Install/Manual");
  WaitFor([&] { return Shown("WorldButton"); });
  runner->RunFor(1.0);

  Tap("InstallResult/WorldButton");
  WaitFor([&] { return Active("WorldChoice/World1"); });
  EXPECT_EQ(AppInScene::Text("WorldChoice/World1/Name"), "Castle");
  Platform::UI::TestInput::PressBack();
  runner->RunFor(1.0);
  EXPECT_FALSE(Active("WorldChoice"));
  EXPECT_TRUE(Active("InstallResult"));
  EXPECT_TRUE(Shown("WorldButton"));

  Tap("InstallResult/WorldButton");
  WaitFor([&] { return Active("WorldChoice/World1"); });
  Tap("WorldChoice/World1");
  WaitFor([&] { return Active("Message/Text"); });
  EXPECT_EQ(AppInScene::Text("Message/Text"),
            "Glowing Ores is turned on in Castle. Open the world in the game to play with it.");
  std::ifstream packs(world / "world_resource_packs.json");
  const std::string text{std::istreambuf_iterator<char>(packs), {}};
  EXPECT_NE(text.find("pack_id"), std::string::npos) << text;
  EXPECT_TRUE(Active("InstallResult"));
}

// The desktop's opener behind the real buttons, with a chooser that finds no launcher (as on a
// desktop where only this app and an archive manager take add-on files).
class NoLauncherChooser final : public Platform::IFileHandlerChooser {
 public:
  Platform::HandlerChoice Choose(const fs::path&) const override {
    return {std::nullopt, std::string(kNotFoundPrefix) + ": no application but this one opens application/x-mcaddon"};
  }
};

TEST_F(InstallResult, WithNoGameLauncherTheScreenSaysSoAndTheManualInstallIsOneTapAway) {
  Platform::SystemOpener::Set(std::make_shared<Platform::DesktopOpener>(std::make_shared<NoLauncherChooser>()));
  Testing::ExpectLog notFound{Platform::Log::Level::Warning, "Opener: the game's launcher was not found"};
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"Russian", "Лаунчер Minecraft на этом устройстве не найден"},
               {"English", "Minecraft's launcher was not found on this device"}};
  auto& localization = Platform::Localization::Localization::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    localization.SetCurrentLanguage(c.language);
    windows->ShowInstallModScreen(0);
    runner->RunFor(1.0);
    Tap("Install/Auto");
    runner->RunFor(1.0);
    EXPECT_TRUE(Shown("Failed"));
    EXPECT_FALSE(Shown("Done"));
    EXPECT_NE(Text("Text").find(c.text), std::string::npos) << Text("Text");
    EXPECT_TRUE(Shown("ManualButton"));
    EXPECT_FALSE(Shown("WorldButton"));
  }
  // The manual install from here: the real plugin puts the add-on into the game folder, and the
  // screen tells that install's outcome.
  Tap("InstallResult/ManualButton");
  WaitFor([&] { return Shown("Done"); });
  runner->RunFor(1.0);
  EXPECT_NE(Text("Text").find("in the game's folder now"), std::string::npos) << Text("Text");
  EXPECT_FALSE(Shown("ManualButton"));
  EXPECT_TRUE(Shown("WorldButton"));
  EXPECT_FALSE(fs::is_empty(game.Path()));
}

// A game that its test says runs on the game folder until told otherwise.
class SwitchedGame final : public Platform::IGameProcessProbe {
 public:
  std::optional<Platform::GameProcess> RunningOn(const fs::path& folder) const override {
    if (!*running) return std::nullopt;
    EXPECT_EQ(folder, gameFolder);
    return Platform::GameProcess{4242, "mcpelauncher-client"};
  }
  std::shared_ptr<bool> running = std::make_shared<bool>(true);
  fs::path gameFolder;
};

TEST_F(InstallResult, AManualInstallWaitsUntilThePlayerHasClosedTheGame) {
  auto probe = std::make_shared<SwitchedGame>();
  probe->gameFolder = game.Path();
  Platform::GameProcesses::Set(probe);
  Testing::ExpectLog asked{Platform::Log::Level::Info, "asking the player to close it first"};
  const std::string question = *Platform::Localization::Localization::Instance().Translate("game_running");

  // Declined: nothing is installed and the install screen stays.
  Tap("Install/Manual");
  WaitFor([&] { return Active("Message/Text"); });
  EXPECT_EQ(AppInScene::Text("Message/Text"), question);
  EXPECT_EQ(AppInScene::Text("Message/Ok/Caption"), "Try again");
  Tap("Message/No");
  runner->RunFor(1.0);
  EXPECT_FALSE(Active("Message"));
  EXPECT_FALSE(Active("Saving"));
  EXPECT_TRUE(Active("Install"));
  EXPECT_TRUE(fs::is_empty(game.Path()));

  // Tried again while it still runs: asked again; once it is closed, installed.
  Tap("Install/Manual");
  WaitFor([&] { return Active("Message/Text"); });
  Tap("Message/Ok");
  runner->RunFor(1.0);
  ASSERT_TRUE(Active("Message/Text"));
  EXPECT_EQ(AppInScene::Text("Message/Text"), question);
  EXPECT_TRUE(fs::is_empty(game.Path()));
  *probe->running = false;
  Tap("Message/Ok");
  WaitFor([&] { return Shown("Done"); });
  EXPECT_FALSE(fs::is_empty(game.Path()));
}

}  // namespace
