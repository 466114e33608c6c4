// What is installed, in the real scene with the real plugin and a game folder of the test's
// own: the catalogue's badges and the description screen's buttons, removing an add-on after a
// question, and turning it on in one of the game's worlds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include "core/AppCore.h"
#include "core/InstalledAddons.h"
#include "install/McPluginCallback.h"
#include "install/MinecraftPlugin.h"
#include "main/AppSession.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/FrameRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"
#include "ui/windows/WindowsManager.h"

using namespace LoomwingMods::Install;

namespace {

namespace fs = std::filesystem;
using LoomwingMods::App::AppSession;
using LoomwingMods::App::SessionOptions;
using LoomwingMods::WindowsManager;
using Platform::Localization::Localization;

// The packs of three catalogue add-ons, as their manifests name them.
struct Pack {
  const char* folder;
  const char* uuid;
  const char* module;
};
const Pack kWolvesBp{"behavior_packs/Loyal Wolves BP", "6ef49711-7a84-4b52-a12f-4db975ec1bb1", "data"};
const Pack kWolvesRp{"resource_packs/Loyal Wolves RP", "d835b19b-9433-4040-aa13-a2841c33d5ba", "resources"};
const Pack kDragonBp{"behavior_packs/Dragon Flight BP", "e320e2e8-c916-42b3-ae90-f40dd060c40d", "data"};
const Pack kDragonRp{"resource_packs/Dragon Flight RP", "0f220283-4016-499a-b270-5f188aa158bf", "resources"};
constexpr int kWolves = 1;
constexpr int kDragons = 2;

class InstalledAddonsInScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A bridge destroyed by an earlier session in this process is not made again otherwise.
    MinecraftPlugin::ResetForTests();
    // The store on this test's own folder before its first use: it would otherwise open the
    // user's own preferences, and a run on a fresh machine would meet the keys' first-run line.
    Platform::DataFolder::SetOverride(data.Path());
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::PreferenceStore::Instance().SetString("IsAdmobNpa", "1");
    Platform::PreferenceStore::Instance().SetString("IsUnityAdsConsent", "false");
  }
  void Start() {
    session = std::make_unique<AppSession>(SessionOptions{LW_ASSETS_DIR, data.Path(), game.Path()});
    auto& scene = session->CreateScene(clock);
    session->StartAds(std::make_unique<Platform::Ads::ScriptedPresenter>(scene));
    session->BuildContent();
    runner = std::make_unique<Platform::FrameRunner>(scene, clock);
    runner->RunFor(1.0);
    windows = scene.FindComponent<WindowsManager>();
    Localization::Instance().SetCurrentLanguage("English");
  }
  void TearDown() override {
    runner.reset();
    if (session) session->End();
    session.reset();
    MinecraftPlugin::ResetForTests();
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }

  void Install(const Pack& pack, const char* version) {
    const fs::path folder = game.Path() / pack.folder;
    fs::create_directories(folder);
    std::ofstream(folder / "manifest.json")
        << R"({"format_version": 2, "header": {"name": "x", "uuid": ")" << pack.uuid << R"(", "version": [)" << version
        << R"(]}, "modules": [{"type": ")" << pack.module << R"(", "uuid": "00000000-0000-4000-8000-)"
        << std::string(pack.uuid).substr(24) << R"(", "version": [1, 0, 0]}]})";
  }
  fs::path World(const std::string& folder, const std::string& name, int playedMinutesAgo) {
    const fs::path world = game.Path() / "minecraftWorlds" / folder;
    fs::create_directories(world / "db");
    std::ofstream(world / "levelname.txt") << name;
    std::ofstream(world / "level.dat") << "level";
    fs::last_write_time(world / "level.dat", fs::file_time_type::clock::now() - std::chrono::minutes(playedMinutesAgo));
    return world;
  }
  // A behavior pack of someone else's whose manifest depends on Dragon Flight's resource pack.
  void InstallSaddles() {
    const fs::path folder = game.Path() / "behavior_packs/Dragon Saddles";
    fs::create_directories(folder);
    std::ofstream(folder / "manifest.json")
        << R"({"format_version": 2, "header": {"name": "Dragon Saddles", "uuid": ")" << kSaddlesUuid
        << R"(", "version": [1, 0, 0]}, "modules": [{"type": "data", "uuid": "5ad01e55-0000-4000-8000-000000000002",)"
        << R"( "version": [1, 0, 0]}], "dependencies": [{"uuid": ")" << kDragonRp.uuid << R"(", "version": [1, 0, 0]}]})";
  }
  static constexpr const char* kSaddlesUuid = "5ad01e55-0000-4000-8000-000000000001";
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Frames until `done`; the plugin answers on threads of its own, in real time.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runner->Step();
      std::this_thread::yield();
    }
    return true;
  }
  // A screen's object by the names on the way down ("Item3/State"), each found anywhere below the last.
  Platform::SceneObject* Find(const std::string& screen, const std::string& path) {
    Platform::SceneObject* object = session->Scene().FindObject(screen);
    std::size_t start = 0;
    while (object && start < path.size()) {
      const std::size_t slash = path.find('/', start);
      object = object->FindInTree(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return object;
  }
  bool Shown(const std::string& screen, const std::string& name = "") {
    auto* object = name.empty() ? session->Scene().FindObject(screen) : Find(screen, name);
    return object && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& screen, const std::string& name) {
    auto* object = Find(screen, name);
    auto* label = object ? object->GetComponentInChildren<Platform::UI::RichTextLabel>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  void Tap(const std::string& screen, const std::string& name) {
    auto* object = Find(screen, name);
    ASSERT_TRUE(object && object->ActiveInHierarchy()) << screen << "/" << name << " is not shown";
    Platform::UI::TestInput::Tap(*object->GetComponent<Platform::UI::Button>());
    runner->RunFrames(2);
  }
  std::string RowState(int id) { return Text("ModSelection", "Item" + std::to_string(id + 1) + "/State"); }
  static std::string Description(int id) { return "AppDescription" + std::to_string(id + 1); }
  void OpenDescription(int id) {
    windows->ShowAppDescriptionScreen(id);
    runner->RunFor(0.5);
  }

  // Every start with a fresh data folder logs the ad unit key record it uses.
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
  Testing::TempFolder data, game;
  Platform::VirtualClock clock;
  std::unique_ptr<AppSession> session;
  std::unique_ptr<Platform::FrameRunner> runner;
  WindowsManager* windows = nullptr;
};

TEST_F(InstalledAddonsInScene, RowsAndDescriptionsShowWhatIsInstalledInEitherLanguage) {
  Install(kDragonBp, "1, 1, 0");
  Install(kDragonRp, "1, 1, 0");
  Install(kWolvesBp, "1, 0, 0");  // the packaged wolves are 1.2.0; the dragons 1.1.0
  Install(kWolvesRp, "1, 0, 0");
  Start();
  windows->ShowModSelectionScreen();
  ASSERT_TRUE(RunUntil([&] { return RowState(kDragons) == "Installed 1.1.0" && RowState(kWolves) == "Update available: 1.0.0 → 1.2.0"; }))
      << RowState(kDragons) << " / " << RowState(kWolves);
  EXPECT_EQ(RowState(0), "");

  Localization::Instance().SetCurrentLanguage("Russian");
  runner->RunFrames(2);
  EXPECT_EQ(RowState(kDragons), "Установлено 1.1.0");
  EXPECT_EQ(RowState(kWolves), "Доступно обновление: 1.0.0 → 1.2.0");

  struct Case {
    int id;
    std::string caption;
    bool canRemove;
  };
  for (const auto& c : std::vector<Case>{{kDragons, "Переустановить", true}, {kWolves, "Обновить", true}, {0, "Установить", false}}) {
    OpenDescription(c.id);
    EXPECT_EQ(Text(Description(c.id), "InstallButton/Caption"), c.caption);
    EXPECT_EQ(Shown(Description(c.id), "RemoveButton"), c.canRemove) << c.id;
    EXPECT_EQ(Shown(Description(c.id), "WorldButton"), c.canRemove) << c.id;
  }
  Localization::Instance().SetCurrentLanguage("English");
  runner->RunFrames(2);
  EXPECT_EQ(Text(Description(0), "InstallButton/Caption"), "Install");
}

TEST(AddonStateFromPlan, TellsTheStateAndTheVersionInTheGameFolder) {
  using LoomwingMods::Core::AddonState;
  using LoomwingMods::Core::AddonStatus;
  using Outcome = ImportPlan::Outcome;
  auto bp = [](const char* action, const char* installed) {
    return ImportPlanPiece{"behavior_pack", "Wolves", "bp-uuid", "1.1.0", action, installed, "behavior_packs/W BP"};
  };
  const ImportPlanPiece rpInstalled{"resource_pack", "Wolves", "rp-uuid", "1.1.0", "installed", "1.1.0", "resource_packs/W RP"};
  struct Case {
    const char* what;
    Outcome outcome;
    std::vector<ImportPlanPiece> pieces;
    AddonStatus status;
    std::string version;
    std::string available = "";
  };
  const std::vector<Case> cases{
      {"nothing there", Outcome::Install, {bp("add", "")}, AddonStatus::NotInstalled, ""},
      {"the same version", Outcome::AlreadyInstalled, {bp("installed", "1.1.0"), rpInstalled}, AddonStatus::Installed, "1.1.0"},
      {"an older version", Outcome::Install, {bp("replace", "1.0.0"), rpInstalled}, AddonStatus::UpdateAvailable, "1.0.0", "1.1.0"},
      {"a newer version", Outcome::Refused, {bp("installed", "1.2.0"), rpInstalled}, AddonStatus::NewerInstalled, "1.2.0"},
      {"a newer version, the other pack missing", Outcome::Refused, {ImportPlanPiece{"resource_pack", "Wolves", "rp-uuid", "1.1.0", "add", "", "resource_packs/W RP"}, bp("installed", "1.2.0")},
       AddonStatus::NewerInstalled, "1.2.0"},
      {"refused for another reason", Outcome::Refused, {}, AddonStatus::Unknown, ""},
  };
  for (const auto& c : cases) {
    ImportPlan plan;
    plan.outcome = c.outcome;
    plan.pieces = c.pieces;
    const AddonState state = AddonState::FromPlan(plan);
    EXPECT_EQ(state.status, c.status) << c.what;
    EXPECT_EQ(state.installedVersion, c.version) << c.what;
    EXPECT_EQ(state.availableVersion, c.available) << c.what;
    EXPECT_EQ(state.packUuids.size(), c.pieces.size()) << c.what;
  }
}

// The catalogue's wolves are 1.2.0: installing them over 1.3.0 would be refused, so nothing offers it.
TEST_F(InstalledAddonsInScene, ANewerVersionInTheGameFolderIsInstalledWithNothingToInstall) {
  Install(kWolvesBp, "1, 3, 0");
  Install(kWolvesRp, "1, 2, 0");
  Start();
  windows->ShowModSelectionScreen();
  ASSERT_TRUE(RunUntil([&] { return RowState(kWolves) == "Installed 1.3.0"; })) << RowState(kWolves);
  OpenDescription(kWolves);
  EXPECT_EQ(Text(Description(kWolves), "State"), "Installed 1.3.0");
  EXPECT_FALSE(Shown(Description(kWolves), "InstallButton"));
  EXPECT_TRUE(Shown(Description(kWolves), "RemoveButton"));
  EXPECT_TRUE(Shown(Description(kWolves), "WorldButton"));
}

// Every way through the remove questions: Cancel at either one changes nothing; the second one
// comes only when worlds have the add-on on or other packs need it, and says which.
TEST_F(InstalledAddonsInScene, TheRemoveQuestionsDoWhatTheySay) {
  const fs::path castle = World("c1", "Castle", 5);
  World("f1", "Farm", 10);
  const std::string castleList = std::string(R"([{"pack_id": ")") + kDragonBp.uuid + R"(", "version": [1, 0, 0]}])";
  const fs::path saddles = game.Path() / "behavior_packs/Dragon Saddles";
  struct Case {
    const char* what;
    bool onInCastle;
    bool saddlesNeedIt;  // a pack of someone else's that depends on the add-on's resource pack
    std::vector<const char*> answers;  // "Ok" or "No" at each question, in turn
    const char* second;                // the second question, or "" for none
    bool removed;
  };
  const std::string onIn = "The add-on \u201c" "Dragon Flight\u201d is turned on in the world \u201c" "Castle\u201d. "
                           "Removing it takes it out of that world too, so it stops asking for its packs.";
  const std::vector<Case> cases{
      {"off everywhere, cancelled", false, false, {"No"}, "", false},
      {"off everywhere, removed", false, false, {"Ok"}, "", true},
      {"on in a world, cancelled first", true, false, {"No"}, "", false},
      {"on in a world, cancelled second", true, false, {"Ok", "No"}, onIn.c_str(), false},
      {"on in a world, removed", true, false, {"Ok", "Ok"}, onIn.c_str(), true},
      {"needed by another pack, cancelled second", false, true, {"Ok", "No"},
       "Another pack needs it and will stop working: Dragon Saddles.", false},
      {"needed by another pack, removed", false, true, {"Ok", "Ok"},
       "Another pack needs it and will stop working: Dragon Saddles.", true},
  };
  Start();
  auto okLook = [&] { return Find("Message", "Ok")->GetComponent<Platform::UI::Image>()->Sprite()->AssetPath(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Install(kDragonBp, "1, 0, 0");
    Install(kDragonRp, "1, 0, 0");
    fs::remove(castle / "world_behavior_packs.json");
    if (c.onInCastle) std::ofstream(castle / "world_behavior_packs.json") << castleList;
    fs::remove_all(saddles);
    if (c.saddlesNeedIt) InstallSaddles();
    const std::string castleBefore = Read(castle / "world_behavior_packs.json");
    windows->ShowModSelectionScreen();
    runner->RunFor(0.5);
    OpenDescription(kDragons);
    ASSERT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "RemoveButton"); }));

    Tap(Description(kDragons), "RemoveButton");
    ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
    EXPECT_EQ(Text("Message", "Text"),
              "Remove the add-on \u201c" "Dragon Flight\u201d from the game? Its packs are deleted from the game's folders.");
    EXPECT_EQ(Text("Message", "Ok/Caption"), "Remove");
    EXPECT_EQ(okLook(), "images/ui/button_red.png");
    Tap("Message", c.answers[0]);
    if (*c.second) {
      ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
      EXPECT_EQ(Text("Message", "Text"), c.second);
      EXPECT_EQ(Text("Message", "Ok/Caption"), "Remove anyway");
      EXPECT_EQ(okLook(), "images/ui/button_red.png");
      Tap("Message", c.answers[1]);
    }
    if (c.removed) {
      // the message offers the removal back; declining it leaves the add-on removed
      ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
      EXPECT_EQ(Text("Message", "Text"), "The add-on \u201c" "Dragon Flight\u201d was removed from the game.\nChanged"
                                         " your mind? Undo puts it back as it was.");
      EXPECT_EQ(Text("Message", "Ok/Caption"), "Undo");
      EXPECT_EQ(okLook(), "images/ui/button_green.png");
      EXPECT_TRUE(RunUntil([&] { return !Shown(Description(kDragons), "RemoveButton"); }));
      EXPECT_EQ(Text(Description(kDragons), "InstallButton/Caption"), "Install");
      Tap("Message", "No");
    } else {
      runner->RunFor(1.0);
      EXPECT_FALSE(Shown("Message"));
      EXPECT_EQ(Read(castle / "world_behavior_packs.json"), castleBefore);
    }
    EXPECT_NE(fs::exists(game.Path() / kDragonBp.folder), c.removed);
    EXPECT_NE(fs::exists(game.Path() / kDragonRp.folder), c.removed);
    EXPECT_EQ(Read(castle / "world_behavior_packs.json").find(kDragonBp.uuid) != std::string::npos,
              c.onInCastle && !c.removed);
    EXPECT_EQ(fs::exists(saddles), c.saddlesNeedIt);
    EXPECT_EQ(Read(castle / "level.dat"), "level");
  }
}

// Every file of the game folder as the game sees it (no history, no lock), with its bytes.
std::map<std::string, std::string> GameView(const fs::path& gameFolder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(gameFolder)) {
    const std::string path = fs::relative(entry.path(), gameFolder).string();
    if (path.starts_with(".loomwing-")) continue;
    std::ifstream in(entry.path());
    files[path] = entry.is_directory() ? "folder" : std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The removal's message offers it back: Undo puts the add-on and the world's list back as they were.
TEST_F(InstalledAddonsInScene, ARemovalIsUndoneFromItsMessage) {
  Install(kDragonBp, "1, 0, 0");
  Install(kDragonRp, "1, 0, 0");
  const fs::path castle = World("c1", "Castle", 5);
  std::ofstream(castle / "world_behavior_packs.json") << R"([{"pack_id": ")" << kDragonBp.uuid << R"(", "version": [1, 0, 0]}])";
  const auto before = GameView(game.Path());
  Start();
  OpenDescription(kDragons);
  ASSERT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "RemoveButton"); }));
  Tap(Description(kDragons), "RemoveButton");
  Tap("Message", "Ok");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message") && Text("Message", "Ok/Caption") == "Remove anyway"; }));
  Tap("Message", "Ok");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message") && Text("Message", "Ok/Caption") == "Undo"; }));
  EXPECT_FALSE(fs::exists(game.Path() / kDragonBp.folder));
  Tap("Message", "Ok");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message") && Text("Message", "Text") == "The add-on \u201c" "Dragon Flight\u201d is back in the game, as it was."; }))
      << Text("Message", "Text");
  EXPECT_EQ(GameView(game.Path()), before);
  EXPECT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "RemoveButton"); }));
  Tap("Message", "Ok");
}

// A manual install that updated the add-on offers to undo it on its result screen; the add-on's
// page offers the replaced version back while the history keeps it.
TEST_F(InstalledAddonsInScene, AnUpdateIsUndoneFromItsResultScreenOrFromTheAddOnsPage) {
  Install(kWolvesBp, "1, 0, 0");  // the packaged wolves are 1.2.0
  Install(kWolvesRp, "1, 0, 0");
  const auto before = GameView(game.Path());
  Start();
  auto updateByHand = [&] {
    windows->ShowInstallModScreen(kWolves);
    runner->RunFor(0.5);
    Tap("Install", "Manual");
    ASSERT_TRUE(RunUntil([&] { return Shown("InstallResult"); }));
  };
  updateByHand();
  ASSERT_TRUE(RunUntil([&] { return Shown("InstallResult", "UndoButton"); }));
  EXPECT_EQ(Text("InstallResult", "UndoButton/Caption"), "Undo the update");
  Tap("InstallResult", "UndoButton");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
  EXPECT_EQ(Text("Message", "Text"), "The add-on \u201c" "Loyal Wolves\u201d is back to version 1.0.0.");
  EXPECT_EQ(GameView(game.Path()), before);
  EXPECT_TRUE(RunUntil([&] { return !Shown("InstallResult", "UndoButton"); }));
  Tap("Message", "Ok");

  // again, and back from the add-on's page this time
  windows->HideInstallModResultScreen();
  updateByHand();
  OpenDescription(kWolves);
  ASSERT_TRUE(RunUntil([&] { return Shown(Description(kWolves), "BackButton"); }));
  EXPECT_EQ(Text(Description(kWolves), "BackButton/Caption"), "Back to 1.0.0");
  Tap(Description(kWolves), "BackButton");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
  EXPECT_EQ(Text("Message", "Text"), "Go back to version 1.0.0 of the add-on \u201c" "Loyal Wolves\u201d? The version in"
                                     " the game now is kept in the game folder's history, so nothing is lost.");
  Tap("Message", "Ok");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message") && Text("Message", "Text") == "The add-on \u201c" "Loyal Wolves\u201d is back to version 1.0.0."; }));
  EXPECT_EQ(GameView(game.Path()), before);
  EXPECT_TRUE(RunUntil([&] { return !Shown(Description(kWolves), "BackButton") && Text(Description(kWolves), "State") ==
                                                                                         "Update available: 1.0.0 → 1.2.0"; }));
}

// The name of the add-on and of worlds go where no word must agree with them, and a count takes
// its language's plural form: one world, two worlds; in Russian «в 1 мире», «в 2 мирах». The
// second question is cancelled each time: the packs and the worlds' lists stay.
TEST_F(InstalledAddonsInScene, TheRemoveQuestionsHoldForAnyNameAndNumberOfWorlds) {
  const struct {
    const char* language;
    int worlds;
    const char* question;
    const char* onIn;
  } cases[] = {
      {"English", 1, "Remove the add-on \u201c" "Dragon Flight\u201d from the game?",
       "The add-on \u201c" "Dragon Flight\u201d is turned on in the world \u201c" "Castle\u201d. Removing it takes it out of that "
       "world too"},
      {"Russian", 1, "Удалить аддон «Полёт дракона» из игры?", "Аддон «Полёт дракона» включён в 1 мире: Castle."},
      {"English", 2, "Remove the add-on \u201c" "Dragon Flight\u201d from the game?",
       "is turned on in 2 worlds: Castle, Farm. Removing it takes it out of these worlds too"},
      {"Russian", 2, "Удалить аддон «Полёт дракона» из игры?", "включён в 2 мирах: Castle, Farm."},
  };
  const std::string list = std::string(R"([{"pack_id": ")") + kDragonBp.uuid + R"(", "version": [1, 0, 0]}])";
  Install(kDragonBp, "1, 0, 0");
  Install(kDragonRp, "1, 0, 0");
  std::ofstream(World("c1", "Castle", 5) / "world_behavior_packs.json") << list;
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.worlds));
    if (c.worlds == 2 && !fs::exists(game.Path() / "minecraftWorlds/f1")) {
      std::ofstream(World("f1", "Farm", 10) / "world_behavior_packs.json") << list;
    }
    Localization::Instance().SetCurrentLanguage(c.language);
    windows->ShowModSelectionScreen();  // the catalogue asks what the game folder holds
    runner->RunFor(0.5);
    OpenDescription(kDragons);
    ASSERT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "RemoveButton"); }));
    Tap(Description(kDragons), "RemoveButton");
    ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
    EXPECT_NE(Text("Message", "Text").find(c.question), std::string::npos) << Text("Message", "Text");
    Tap("Message", "Ok");
    ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
    EXPECT_NE(Text("Message", "Text").find(c.onIn), std::string::npos) << Text("Message", "Text");
    Tap("Message", "No");
    runner->RunFor(1.0);
    EXPECT_FALSE(Shown("Message"));
    EXPECT_TRUE(fs::exists(game.Path() / kDragonBp.folder));
    EXPECT_EQ(Read(game.Path() / "minecraftWorlds/c1/world_behavior_packs.json"), list);
  }
}

// A world file the plugin cannot read is told in the player's language; its English parse
// error only behind Details, and the popup stays while it is read.
TEST_F(InstalledAddonsInScene, ABrokenWorldListIsToldInThePlayersLanguageWithTheDetailsBehindAButton) {
  Install(kDragonBp, "1, 0, 0");
  Install(kDragonRp, "1, 0, 0");
  std::ofstream(World("c1", "Castle", 5) / "world_behavior_packs.json") << "[{\"pack_id\": ";
  Start();
  Localization::Instance().SetCurrentLanguage("Russian");
  OpenDescription(kDragons);
  ASSERT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "WorldButton"); }));
  Tap(Description(kDragons), "WorldButton");
  ASSERT_TRUE(RunUntil([&] { return Shown("WorldChoice"); }));
  Testing::ExpectLog refused{Platform::Log::Level::Warning, "add-on not turned on in a world: broken minecraftWorlds/c1/"};
  Tap("WorldChoice", "World1");
  ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
  const std::string said = Text("Message", "Text");
  EXPECT_NE(said.find("Не удалось включить аддон «Полёт дракона» в мире «Castle». Список наборов этого мира повреждён "
                      "(c1/world_behavior_packs.json)"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("broken"), std::string::npos) << said;
  EXPECT_EQ(Text("Message", "No/Caption"), "Подробнее");
  Tap("Message", "No");
  EXPECT_TRUE(Shown("Message"));
  EXPECT_NE(Text("Message", "Text").find("broken minecraftWorlds/c1/world_behavior_packs.json: "), std::string::npos);
  Tap("Message", "Ok");
  EXPECT_FALSE(Shown("Message"));
}

TEST_F(InstalledAddonsInScene, TurningOnListsTheWorldsPlayedLastFirst) {
  Install(kDragonBp, "1, 0, 0");
  Install(kDragonRp, "1, 0, 0");
  struct Case {
    std::vector<std::pair<std::string, int>> worlds;  // name, played minutes ago
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases{
      {{}, {}},
      {{{"Castle", 5}}, {"Castle"}},
      {{{"Old Farm", 90}, {"Castle", 5}, {"Island", 30}}, {"Castle", "Island", "Old Farm"}},
  };
  Start();
  for (const auto& c : cases) {
    fs::remove_all(game.Path() / "minecraftWorlds");
    int folder = 0;
    for (const auto& [name, ago] : c.worlds) World("w" + std::to_string(++folder), name, ago);
    OpenDescription(kDragons);
    ASSERT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "WorldButton"); }));
    Tap(Description(kDragons), "WorldButton");
    ASSERT_TRUE(RunUntil([&] { return Shown("WorldChoice"); }));
    std::vector<std::string> listed;
    for (int i = 0; i < 6; ++i) {
      if (Shown("WorldChoice", "World" + std::to_string(i + 1))) listed.push_back(Text("WorldChoice", "World" + std::to_string(i + 1)));
    }
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(Text("WorldChoice", "Hint"), c.worlds.empty()
                                               ? "The game has no worlds yet. Create a world in the game, then come back."
                                               : "Close the world in the game first, then choose it here.");
    if (c.worlds.empty()) {
      Tap("WorldChoice", "Close");
      EXPECT_FALSE(Shown("WorldChoice"));
      continue;
    }
    Tap("WorldChoice", "World1");
    EXPECT_FALSE(Shown("WorldChoice"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
    EXPECT_EQ(Text("Message", "Text"), "The add-on \u201c" "Dragon Flight\u201d is turned on in the world \u201c" "Castle\u201d. "
                                       "Open the world in the game to play with it.");
    Tap("Message", "Ok");
  }
  const std::string castle = Read(game.Path() / "minecraftWorlds/w2/world_behavior_packs.json");
  EXPECT_NE(castle.find(kDragonBp.uuid), std::string::npos);
  EXPECT_NE(Read(game.Path() / "minecraftWorlds/w2/world_resource_packs.json").find(kDragonRp.uuid), std::string::npos);
}

// A world that has the add-on on is marked in the list; choosing it offers to turn it off there.
TEST_F(InstalledAddonsInScene, AWorldThatHasItOnOffersToTurnItOff) {
  Install(kDragonBp, "1, 0, 0");
  Install(kDragonRp, "1, 0, 0");
  const fs::path castle = World("c1", "Castle", 5);
  World("f1", "Farm", 10);
  InstallSaddles();
  const std::string saddlesOn = std::string(R"({"pack_id": ")") + kSaddlesUuid + R"(", "version": [1, 0, 0]})";
  struct Case {
    const char* what;
    bool saddlesOn;
    std::vector<const char*> answers;
    bool turnedOff;
  };
  const std::vector<Case> cases{
      {"cancelled", false, {"No"}, false},
      {"turned off", false, {"Ok"}, true},
      {"needed there, cancelled second", true, {"Ok", "No"}, false},
      {"needed there, turned off anyway", true, {"Ok", "Ok"}, true},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(castle / "world_behavior_packs.json")
        << "[" << (c.saddlesOn ? saddlesOn + ", " : "") << R"({"pack_id": ")" << kDragonBp.uuid << R"(", "version": [1, 0, 0]}])";
    std::ofstream(castle / "world_resource_packs.json") << R"([{"pack_id": ")" << kDragonRp.uuid << R"(", "version": [1, 0, 0]}])";
    const std::string before = Read(castle / "world_behavior_packs.json");
    OpenDescription(kDragons);
    ASSERT_TRUE(RunUntil([&] { return Shown(Description(kDragons), "WorldButton"); }));
    Tap(Description(kDragons), "WorldButton");
    ASSERT_TRUE(RunUntil([&] { return Shown("WorldChoice"); }));
    EXPECT_EQ(Text("WorldChoice", "World1"), "Castle (on)");
    EXPECT_EQ(Text("WorldChoice", "World2"), "Farm");
    Tap("WorldChoice", "World1");
    ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
    EXPECT_EQ(Text("Message", "Text"),
              "The add-on \u201c" "Dragon Flight\u201d is turned on in the world \u201c" "Castle\u201d. Turn it off in this world?");
    EXPECT_EQ(Text("Message", "Ok/Caption"), "Turn off");
    EXPECT_EQ(Find("Message", "Ok")->GetComponent<Platform::UI::Image>()->Sprite()->AssetPath(), "images/ui/button_red.png");
    Tap("Message", c.answers[0]);
    if (c.answers.size() > 1) {
      ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
      EXPECT_EQ(Text("Message", "Text"),
                "Another pack that is on in the world \u201c" "Castle\u201d needs it and will stop working: Dragon Saddles.");
      EXPECT_EQ(Text("Message", "Ok/Caption"), "Turn off anyway");
      Tap("Message", c.answers[1]);
    }
    if (c.turnedOff) {
      ASSERT_TRUE(RunUntil([&] { return Shown("Message"); }));
      EXPECT_EQ(Text("Message", "Text"), "The add-on \u201c" "Dragon Flight\u201d is turned off in the world \u201c" "Castle\u201d.");
      Tap("Message", "Ok");
      EXPECT_EQ(Read(castle / "world_behavior_packs.json").find(kDragonBp.uuid), std::string::npos);
      EXPECT_EQ(Read(castle / "world_resource_packs.json").find(kDragonRp.uuid), std::string::npos);
      EXPECT_EQ(Read(castle / "world_behavior_packs.json").find("5ad01e55") != std::string::npos, c.saddlesOn);
    } else {
      runner->RunFor(1.0);
      EXPECT_FALSE(Shown("Message"));
      EXPECT_EQ(Read(castle / "world_behavior_packs.json"), before);
    }
  }
}

TEST_F(InstalledAddonsInScene, TheSavingPopupShowsHowMuchOfALargeAddOnIsWritten) {
  Start();
  auto* core = LoomwingMods::Core::AppCore::Instance();
  ASSERT_NE(core, nullptr);
  // The plugin's reports come on its import thread, as for a large add-on.
  auto callback = McPluginCallback::Create();
  callback->OnOperationProgress = [core](std::uint64_t written, std::uint64_t total) { core->SavingProgress(written, total); };
  windows->ShowInstallModScreen(kDragons);
  runner->RunFor(0.5);
  windows->ShowSavingPopup();
  runner->RunFrames(2);
  EXPECT_FALSE(Shown("Saving", "Progress"));  // an import quicker than a moment shows none

  std::thread([callback] { callback->onProgress(12u << 20, 40u << 20); }).join();
  ASSERT_TRUE(RunUntil([&] { return Shown("Saving", "Progress"); }));
  EXPECT_EQ(Text("Saving", "Written"), "12.0 MB of 40.0 MB written");
  auto* fill = Find("Saving", "Progress/Fill")->GetComponent<Platform::UI::Image>();
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);

  Localization::Instance().SetCurrentLanguage("Russian");
  std::thread([callback] { callback->onProgress(30u << 20, 40u << 20); }).join();
  ASSERT_TRUE(RunUntil([&] { return Text("Saving", "Written") == "Записано 30.0 МБ из 40.0 МБ"; })) << Text("Saving", "Written");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);

  // The outcome closes the popup; a late report changes nothing, and the next import starts without a bar.
  windows->HideSavingPopup();
  std::thread([callback] { callback->onProgress(40u << 20, 40u << 20); }).join();
  runner->RunFrames(3);
  EXPECT_FALSE(Shown("Saving"));
  windows->ShowSavingPopup();
  runner->RunFrames(2);
  EXPECT_FALSE(Shown("Saving", "Progress"));
}

}  // namespace
