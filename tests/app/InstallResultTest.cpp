// The install result screen in the real scene tells what became of the install: the success
// text of the way it went with a check mark, or for a refusal or failure the error headline and
// what went wrong in words of the current language, the installer's own reason behind
// "Details", and no check mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/AppInScene.h"
#include "core/AppCore.h"
#include "install/Refusal.h"
#include "platform/localization/Localization.h"
#include "platform/services/GameProcessProbe.h"
#include "platform/ui/RectTransform.h"
#include "support/ExpectLog.h"
#include "ui/windows/WindowsManager.h"

using namespace LoomwingMods::Install;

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
  std::string error;  // the plugin's report; empty: success
  const char* english;
  const char* russian;
};

std::string Report(const char* code, std::map<std::string, std::string> params, const char* message) {
  return LoomwingMods::Install::Refusal::Of(code, message, std::move(params)).ToReport();
}

// The plugin's reason in the player's words, whatever its English says; its own words only
// behind "Details".
TEST_F(InstallResult, AManualInstallShowsThePluginsAnswerInThePlayersWords) {
  const Case cases[] = {
      {"success", "", "in the game's folder now", "уже в папке игры"},
      {"a newer version",
       Report("newer_installed", {{"name", "Glowing Ores"}, {"version", "1.2.0"}},
              "a newer version (1.2.0) of Glowing Ores is already installed"),
       "The game already has a newer version (1.2.0) of “Glowing Ores”", "более новая версия (1.2.0) набора «Glowing Ores»"},
      {"damaged archive", Report("damaged_entry", {{"entry", "manifest.json"}}, "damaged archive: manifest.json fails its checksum"),
       "The add-on file is damaged (“manifest.json”", "Файл аддона повреждён («manifest.json»"},
      {"unsafe archive", Report("unsafe_path", {{"entry", "../x"}}, "unsafe archive: entry escapes its folder: ../x"),
       "outside its own folder (“../x”)", "за пределами своей папки («../x»)"},
      {"too many files", Report("too_many_files", {{"count", "100000"}}, "archive too large: it holds more than 100000 files"),
       "more than 100000 files", "больше 100000 файлов"},
      {"two worlds", Report("several_worlds", {{"count", "2"}}, "an add-on can hold at most one world; this one holds 2"),
       "this one holds 2", "в этом их 2"},
      {"no room", Report("no_room_for", {{"needed", "40 MiB"}, {"free", "12 MiB"}}, "could not install the add-on: not enough room"),
       "it needs 40 MiB, but only 12 MiB are free", "нужно 40 MiB, а свободно только 12 MiB"},
      {"busy", Report("game_busy", {}, "the game folder is busy: another import or removal is running in /g"),
       "busy with another install", "занята другой установкой"},
      {"game missing",
       Report("game_missing", {{"path", "/home/me/games/com.mojang"}},
              "the game was not found: /home/me/games/com.mojang does not exist"),
       "Minecraft was not found. The app looks for the game's folder here:\n/home/me/games/com.mojang",
       "Minecraft не найден. Приложение ищет папку игры здесь:\n/home/me/games/com.mojang"},
      {"a name with markup", Report("pack_twice", {{"name", "<b>Bold</b>"}}, "the add-on holds the pack <b>Bold</b> (u) twice"),
       "\xE2\x80\xB9" "b>Bold\xE2\x80\xB9/b>", "\xE2\x80\xB9" "b>Bold\xE2\x80\xB9/b>"},
      {"another user's lock",
       Report("busy_other_user", {{"user", "kim"}}, "the game folder is busy: another user (kim) holds its lock in /games"),
       "another user of this device (kim) is changing it", "другой пользователь этого устройства (kim)"},
      {"another user's lock file",
       Report("lock_of_other_user", {{"user", "kim"}},
              "could not install the add-on: the game folder's lock /games/.loomwing-lock belongs to another user (kim); only"
              " that user can change the game folder; the game folder was left as it was"),
       "locked by another user of this device (kim)", "заблокирована другим пользователем этого устройства (kim)"},
      {"a link out",
       Report("link_outside", {{"link", "behavior_packs"}, {"target", "/elsewhere"}},
              "could not install the add-on: behavior_packs is a link to /elsewhere, outside the game folder; the game folder"
              " was left as it was"),
       "\u201c" "behavior_packs\u201d in the game's folder is a link that leads outside it (/elsewhere)",
       "«behavior_packs» в папке игры — ссылка, ведущая за её пределы (/elsewhere)"},
      {"no reason named", "java.lang.OutOfMemoryError", "Something went wrong", "что-то пошло не так"},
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
      EXPECT_EQ(Shown("Details"), !success);
      EXPECT_FALSE(Shown("Reason")) << "the installer's words wait behind Details";
      EXPECT_NE(Text("Text").find(std::string(language) == "English" ? c.english : c.russian), std::string::npos)
          << Text("Text");
      if (success) {
        EXPECT_EQ(Text("Title"), std::string(language) == "English" ? "Installed!" : "Установлено!");
        // A manual install does not send the user to the manual install.
        EXPECT_EQ(Text("Text").find("manual install"), std::string::npos);
      } else {
        EXPECT_EQ(Text("Headline"), *localization.Translate("saving_result_error"));
        EXPECT_EQ(Text("Title"), std::string(language) == "English" ? "Not installed" : "Не установлено");
        Tap("InstallResult/Details");
        EXPECT_TRUE(Shown("Reason"));
        EXPECT_EQ(Text("Reason"), LoomwingMods::Install::Refusal::FromReport(c.error).message);
        EXPECT_EQ(Text("Details/Caption"), *localization.Translate("details_hide"));
        Tap("InstallResult/Details");
        EXPECT_FALSE(Shown("Reason"));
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
    Tap("InstallResult/Details");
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
      {"manual, refused", [](InstallResult& t) { t.ManualInstallAnswered(Report("game_busy", {}, "the game folder is busy")); },
       false, false},
      {"manual, game missing",
       [](InstallResult& t) {
         t.ManualInstallAnswered(Report("game_missing", {{"path", "/games/com.mojang"}},
                                        "the game was not found: /games/com.mojang does not exist"));
       },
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
            "The add-on \u201cGlowing Ores\u201d is turned on in the world \u201c" "Castle\u201d. Open the world in the game to "
            "play with it.");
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
