#include "main/Tour.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AppCore.h"
#include "core/InstalledAddons.h"
#include "install/MinecraftPlugin.h"
#include "main/AppSession.h"
#include "main/ScreenPath.h"
#include "main/TourFolder.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/AppLanguages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/services/ReviewDialog.h"
#include "platform/services/SystemOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "ui/windows/WindowsManager.h"

namespace LoomwingMods::App {
namespace {

namespace fs = std::filesystem;

// Raised inside a chapter when the app's answer is not the one the chapter expects: the
// chapter ends there, and `reason` is its line in the summary.
struct ChapterEnded {
  std::string reason;
};

// Everything the tour needs while it runs.
class TourRun {
 public:
  // Keeps references to all three arguments, so they must outlive the object; RunTour holds them
  // for the whole call. session_ and host_ stay null until Run makes them, and the helpers that
  // tap, wait or look at a screen need them.
  TourRun(const TourOptions& options, const TourFolder& folder, TourResult& result)
      : options_(options), folder_(folder), result_(result) {}

  void Run();

 private:
  using ChapterBody = void (TourRun::*)();

  void StartApp();
  void EndApp();
  // Runs one chapter; one that ends early is told in the summary, and the tour goes on from
  // the main menu. A chapter with a reason to skip it does not run.
  void Chapter(const std::string& name, ChapterBody body, const std::string& skipBecause = "");
  void FirstRun();
  void Languages();
  void Catalogue();
  void Installs();
  void InstalledAddon();
  void InstructionsAndPolicy();
  // An add-on file opened with the app (as "Open with" does): its plan, installed, back.
  void AddonFile();
  // The manual install, from the install screen to the result screen; the result's words. The
  // first one is shown: the saving popup, and how a report of progress looks in it.
  std::string ManualInstall(const std::string& what, bool shown);
  void RateTheApp();
  // The plugin refuses to put the add-on over a newer version of it: the result screen says so,
  // in the player's language.
  void InstallOverANewerVersion();
  void UpdateAndUndo();
  void TurnOnInAWorld(const std::string& description);
  // After a chapter that ended early: back to the main menu the way a user goes there.
  void BackToTheMainMenu();

  bool Active(const std::string& path) const;
  void MakePlayersGame();
  // Taps the button at `path`; the chapter ends when it is not there to tap.
  void Tap(const std::string& path);
  void TapComponent(const Platform::Component& widget, const std::string& what);
  // Runs `seconds` of virtual time, closing any test ad the way a user would.
  void Wait(double seconds);
  // Runs frames until `done`, with real time allowed for the plugin's own thread.
  bool WaitFor(const std::function<bool()>& done, double virtualSeconds);
  // WaitFor, or the chapter ends: `what` never came.
  void Await(const std::function<bool()>& done, double virtualSeconds, const std::string& what);
  void CloseFullScreenAdIfAny();
  void Shot(const std::string& name);
  void Step(const std::string& text) { result_.steps.push_back(text); }
  void Fail(const std::string& text) {
    result_.failures.push_back(text);
    Platform::Log::Error("Tour: " + text);
  }
  // A check the rest of the chapter does not depend on.
  void Expect(bool condition, const std::string& text) {
    if (!condition) Fail(text);
  }
  // A check the rest of the chapter depends on: when it fails, the chapter ends.
  static void Require(bool condition, const std::string& text) {
    if (!condition) throw ChapterEnded{"expected " + text};
  }
  std::string ActiveScreen() const;
  std::set<std::string> GameFolders() const;
  std::string Label(const std::string& path) const;
  std::string ResultShown() const;
  // Sets the installed packs' header version (`from`, "1.0.0") to `to`, as their manifests write it.
  bool SetInstalledVersion(const std::string& from, const std::string& to);
  // The version of the tour's add-on as its packaged manifests declare it (its first piece's).
  std::string PackagedVersion() const;
  // The install screen states what the plan read from the packaged add-on.
  void ExpectFactsFromThePacks();
  // Adds what appeared in the game folder since `before` to what the tour installed.
  void NoteInstalledSince(const std::set<std::string>& before);
  std::string Description() const { return "AppDescription" + std::to_string(options_.addonId + 1); }
  // What the game folder holds, as the app knows it.
  const Core::InstalledAddons& Addons() const;
  std::string CatalogueRow() const { return "ModSelection/Item" + std::to_string(options_.addonId + 1); }

  const TourOptions& options_;
  const TourFolder& folder_;
  TourResult& result_;
  // The host is given the scene that the session creates, so it has to go first. Run resets the
  // two in that order, while clock_ and frameTimes_, which the host also uses, still exist.
  std::unique_ptr<AppSession> session_;
  std::unique_ptr<Platform::Host::HeadlessHost> host_;
  Platform::VirtualClock clock_;
  Platform::FrameTimeRecord frameTimes_;
  // Not owned: the session takes the presenter over in StartAds, and this pointer is kept to look
  // at the ad panel and its Close button. It is null until Run sets it.
  Platform::Ads::WindowAdPresenter* presenter_ = nullptr;
  std::shared_ptr<Platform::RecordingOpener> opener_ = std::make_shared<Platform::RecordingOpener>();
  int shot_ = 0;
};

bool TourRun::Active(const std::string& path) const { return ScreenPath::Active(session_->Scene(), path); }

// Two frames run after the tap so that the app can react before the caller checks a screen or
// takes a picture. The step is noted only after that.
void TourRun::TapComponent(const Platform::Component& widget, const std::string& what) {
  Platform::UI::TestInput::Tap(widget);
  host_->RunFrames(2);
  Step("tap " + what);
}

void TourRun::Tap(const std::string& path) {
  if (auto problem = ScreenPath::Tap(session_->Scene(), path); !problem.empty()) throw ChapterEnded{problem};
  host_->RunFrames(2);
  Step("tap " + path);
}

// Called after every slice or frame of a wait, so it has to cost nothing when no ad is up. An ad
// it does close gets its own picture first, which uses up a picture number.
void TourRun::CloseFullScreenAdIfAny() {
  if (!presenter_ || !presenter_->FullScreenPanel().ActiveInHierarchy()) return;
  if (!presenter_->CloseButton().Object().ActiveInHierarchy()) return;  // a rewarded countdown runs
  Shot("test_ad");
  TapComponent(presenter_->CloseButton(), "the test ad's Close button");
}

void TourRun::Wait(double seconds) {
  double end = clock_.Now() + seconds;
  // Time passes in slices of 0.1 with a look for an ad after each, so Wait(0.5) gets about five
  // chances to close one. A single long RunFor would leave the ad lying over the screen.
  while (clock_.Now() < end) {
    host_->RunFor(0.1);
    CloseFullScreenAdIfAny();
  }
}

bool TourRun::WaitFor(const std::function<bool()>& done, double virtualSeconds) {
  auto realDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  double end = clock_.Now() + virtualSeconds;
  while (!done()) {
    bool virtualOver = clock_.Now() >= end;
    if (virtualOver && std::chrono::steady_clock::now() > realDeadline) return false;
    host_->RunFrames(1);
    CloseFullScreenAdIfAny();
  }
  return true;
}

void TourRun::Await(const std::function<bool()>& done, double virtualSeconds, const std::string& what) {
  if (!WaitFor(done, virtualSeconds)) throw ChapterEnded{"timed out waiting for " + what};
}

void TourRun::Shot(const std::string& name) {
  if (!options_.screenshots) return;
  char prefix[16];
  // Counts up before formatting, so the first picture, "consent", becomes "01_consent.png". With
  // screenshots off the method has already returned and the counter stays at 0.
  std::snprintf(prefix, sizeof prefix, "%02d_", ++shot_);
  // Entry notes the file name in the folder's list before the picture is written, which lets the
  // next tour clear it away.
  auto file = folder_.Entry(prefix + name + ".png");
  if (!host_->Screenshot(file.string())) Fail("cannot write " + file.string());
}

std::string TourRun::ActiveScreen() const {
  static const char* screens[] = {"Consent", "Loading",       "MainMenu", "ModSelection", "WatchAd",     "Saving",
                                  "Install", "InstallResult", "Help",     "Privacy",      "WorldChoice", "Message",
                                  "AddonFile"};
  std::string active;
  for (const char* name : screens) {
    if (Active(name)) active += (active.empty() ? "" : ", ") + std::string(name);
  }
  for (int id = 1; id <= 8; ++id) {
    if (Active("AppDescription" + std::to_string(id))) active += ", AppDescription" + std::to_string(id);
  }
  return active.empty() ? "nothing" : active;
}

std::string TourRun::Label(const std::string& path) const {
  auto* object = ScreenPath::Find(session_->Scene(), path);
  auto* label = object ? object->GetComponent<Platform::UI::RichTextLabel>() : nullptr;
  std::string text = label && object->ActiveInHierarchy() ? label->Text() : std::string();
  std::replace(text.begin(), text.end(), '\n', ' ');  // one line of the summary
  return text;
}

// The result screen's words, one line: title, headline, text and, when opened, the installer's reason.
std::string TourRun::ResultShown() const {
  std::string shown;
  for (const char* part : {"InstallResult/Header/Title", "InstallResult/Headline", "InstallResult/Text", "InstallResult/Reason"}) {
    std::string text = Label(part);
    if (text.empty()) continue;
    shown += (shown.empty() ? "" : " | ") + text;
  }
  return shown;
}

// "1.2.3" as a manifest writes it: an array of three numbers or a text.
std::vector<std::string> ManifestForms(const std::string& version) {
  std::string array = "[" + version + "]";
  for (std::size_t at = array.find('.'); at != std::string::npos; at = array.find('.', at)) array.replace(at, 1, ", ");
  return {array, "\"" + version + "\""};
}

// The version the tour's update replaces: older than any the add-ons ship.
constexpr const char* kOlderVersion = "0.9.0";

// The next major version: newer than `version` whatever it is.
std::string NewerVersionThan(const std::string& version) {
  return std::to_string(std::stoi(version.empty() ? "0" : version) + 1) + ".0.0";
}

// Sets the version in the manifests of the packs the manual install put into the game folder,
// as a newer release of the add-on installed by other means would.
bool TourRun::SetInstalledVersion(const std::string& from, const std::string& to) {
  bool changed = false;
  for (auto& folder : result_.installedFolders) {
    fs::path manifest = result_.gameFolder / folder / "manifest.json";
    std::ifstream in(manifest);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The header comes before the modules in our manifests, so its version is the first.
    for (const auto& form : ManifestForms(from)) {
      auto at = text.find("\"version\": " + form);
      if (at == std::string::npos) continue;
      text.replace(at, std::string("\"version\": " + form).size(), "\"version\": " + ManifestForms(to).front());
      std::ofstream(manifest, std::ios::trunc) << text;
      changed = true;
      break;
    }
  }
  Require(changed, "the installed add-on's version can be set to " + to);
  if (changed) Step("set the installed add-on's version to " + to + " in the game folder");
  return changed;
}

const Core::InstalledAddons& TourRun::Addons() const {
  const auto* addons = session_->Scene().FindComponent<Core::InstalledAddons>();
  if (!addons) throw ChapterEnded{"the scene holds no InstalledAddons"};
  return *addons;
}

std::string TourRun::PackagedVersion() const {
  const auto& facts = Addons().State(options_.addonId).facts;
  return facts.pieces.empty() ? std::string() : facts.pieces.front().version;
}

void TourRun::ExpectFactsFromThePacks() {
  // Read afresh each time: an add-on not answered yet has no state of its own to watch.
  auto& addons = Addons();
  Await([&] { return addons.State(options_.addonId).answered; }, 10.0, "the plan of the add-on's packaged file");
  const auto& state = addons.State(options_.addonId);
  result_.installFacts = Label("Install/Versions");
  Expect(state.facts.Known(), "the packaged add-on's manifests can be read");
  for (const auto& piece : state.facts.pieces) {
    Expect(result_.installFacts.find(piece.version) != std::string::npos,
           "the install screen states the version " + piece.version + " of the packaged " + piece.kind);
  }
  if (!state.facts.minEngineVersion.empty()) {
    const std::string majorMinor = state.facts.minEngineVersion.substr(0, state.facts.minEngineVersion.rfind('.'));
    Expect(result_.installFacts.find("Minecraft Bedrock " + majorMinor) != std::string::npos,
           "the install screen states the lowest game version " + state.facts.minEngineVersion);
  }
}

// Takes a snapshot of the game folder as names like "behavior_packs/SomePack". Comparing two
// snapshots shows new entries only: a pack written over a folder of the same name leaves no trace.
std::set<std::string> TourRun::GameFolders() const {
  std::set<std::string> folders;
  for (const char* kind : {"behavior_packs", "resource_packs", "skin_packs", "minecraftWorlds", "world_templates"}) {
    fs::path folder = result_.gameFolder / kind;
    // A kind the game folder does not have yet is normal, and directory_iterator would throw on
    // it.
    if (!fs::is_directory(folder)) continue;
    for (auto& entry : fs::directory_iterator(folder)) folders.insert(std::string(kind) + "/" + entry.path().filename().string());
  }
  return folders;
}

// The player's game: the folder the launcher makes, with two worlds played before.
void TourRun::MakePlayersGame() {
  const std::pair<const char*, const char*> worlds[] = {{"Kb3xAA==", "Sunny Island"}, {"Qm9vdA==", "Castle Hill"}};
  for (auto [folder, name] : worlds) {
    const fs::path world = result_.gameFolder / "minecraftWorlds" / folder;
    // Makes the world's own folder along with "db"; without it the two files below could not be
    // created.
    fs::create_directories(world / "db");
    std::ofstream(world / "levelname.txt") << name;
    std::ofstream(world / "level.dat", std::ios::binary) << "level";
  }
}

// `before` must be taken ahead of the install. New entries are appended, so the list gathers the
// packs of the manual install and of the opened add-on file.
void TourRun::NoteInstalledSince(const std::set<std::string>& before) {
  for (const auto& folder : GameFolders()) {
    if (!before.count(folder)) result_.installedFolders.push_back(folder);
  }
}

void TourRun::StartApp() {
  result_.gameFolder =
      options_.gameFolder.empty() ? folder_.Entry("com.mojang") : fs::absolute(options_.gameFolder).lexically_normal();
  // The tour plays a player whose game is installed: the game, not the installer, makes its
  // folder. In its own folder it also plays two worlds; a folder of the user's keeps its own.
  if (options_.gameFolder.empty()) {
    MakePlayersGame();
  } else {
    fs::create_directories(result_.gameFolder);
  }
  Platform::SystemOpener::Set(opener_);

  const fs::path dataFolder = options_.dataFolder.empty() ? folder_.Entry("data") : options_.dataFolder;
  SessionOptions sessionOptions{options_.assetsRoot, dataFolder, result_.gameFolder};
  session_ = std::make_unique<AppSession>(sessionOptions);
  auto& scene = session_->CreateScene(clock_);
  // The pictures come from the same assets folder as the scene.
  Platform::Host::HostOptions hostOptions;
  hostOptions.assetsRoot = session_->AssetsRoot().string();
  host_ = std::make_unique<Platform::Host::HeadlessHost>(scene, clock_, Platform::Host::HeadlessHost::kDefaultWidth,
                                                         Platform::Host::HeadlessHost::kDefaultHeight, hostOptions);
  host_->Runner().RecordFrameTimes(&frameTimes_);
  auto presenter = std::make_unique<Platform::Ads::WindowAdPresenter>(scene);
  presenter_ = presenter.get();
  session_->StartAds(std::move(presenter));
  session_->BuildContent();
  for (auto& problem : session_->Problems()) Fail("scene check: " + problem);
  Platform::Localization::Localization::Instance().SetCurrentLanguage("English");
}

void TourRun::EndApp() {
  result_.finalScreen = ActiveScreen();
  result_.frameTimes = frameTimes_.Summary();
  host_.reset();
  session_->End();
  session_.reset();
  Platform::SystemOpener::Set(nullptr);
}

void TourRun::Run() {
  StartApp();
  Chapter("first run", &TourRun::FirstRun);
  Chapter("languages", &TourRun::Languages);
  Chapter("catalogue", &TourRun::Catalogue);
  Chapter("installs", &TourRun::Installs, Active("Install") ? "" : "the catalogue did not lead to the install screen");
  Chapter("installed add-on", &TourRun::InstalledAddon,
          result_.installedFolders.empty() ? "the manual install put nothing into the game folder" : "");
  Chapter("instructions and policy", &TourRun::InstructionsAndPolicy);
  Chapter("add-on file", &TourRun::AddonFile);
  Shot("main_menu_end");
  EndApp();
}

void TourRun::Chapter(const std::string& name, ChapterBody body, const std::string& skipBecause) {
  if (!skipBecause.empty()) {
    result_.chapters.push_back(name + ": skipped, " + skipBecause);
    return;
  }
  try {
    (this->*body)();
    result_.chapters.push_back(name + ": done");
  } catch (const ChapterEnded& end) {
    const std::string line = name + ": ended at once: " + end.reason + " (on screen: " + ActiveScreen() + ")";
    result_.chapters.push_back(line);
    Fail(line);
    BackToTheMainMenu();
  }
}

// The back key closes a popup or steps back along the screens, which ends at the main menu; an
// install under way is waited for first, since its popup waits for the answer.
void TourRun::BackToTheMainMenu() {
  WaitFor([&] { return !Active("Saving"); }, 10.0);
  for (int press = 0; press < 12 && ActiveScreen() != "MainMenu"; ++press) {
    Platform::UI::TestInput::PressBack();
    Wait(0.5);
  }
  Step(ActiveScreen() == "MainMenu" ? "back to the main menu" : "could not go back to the main menu");
}

// First run: the consent page lies over the loading screen, and the bar waits.
void TourRun::FirstRun() {
  host_->RunFor(1.0);
  Require(Active("Consent"), "the first run shows the consent page");
  Shot("consent");
  Tap("Consent/SettingsButton");
  Shot("consent_settings");
  Tap("Consent/SettingsButton");
  Tap("Consent/Accept");
  Require(!Active("Consent"), "accepting closes the consent page");
  host_->RunFor(2.0);
  Shot("loading");
  Await([&] { return Active("Loading/Start"); }, 10.0, "the loading bar to fill");
  Shot("loading_done");
  Tap("Loading/Start");
  Require(Active("MainMenu"), "the start button leads to the main menu");
  Shot("main_menu");
}

// Every language in turn, English last, then the one the journey continues in.
void TourRun::Languages() {
  Tap("MainMenu/Header/Language");
  Shot("language_selector");
  auto choose = [&](const Platform::Localization::AppLanguage& language) {
    if (!Active("MainMenu/LanguageSelector")) Tap("MainMenu/Header/Language");
    const std::string code(language.code);
    Tap("MainMenu/LanguageSelector/Choose_" + code);
  };
  const auto* english = Platform::Localization::FindAppLanguage("English");
  for (const auto& language : Platform::Localization::kAppLanguages) {
    if (&language == english) continue;
    choose(language);
    host_->RunFor(0.2);
    Expect(Platform::Localization::Localization::Instance().CurrentLanguage() == language.name,
           "choosing " + std::string(language.code) + " switches to " + std::string(language.name));
    Shot("main_menu_" + std::string(language.code));
  }
  choose(*english);
  host_->RunFor(0.2);
  Shot("main_menu_en");
  if (const auto* continueIn = Platform::Localization::FindAppLanguage(options_.language); continueIn && continueIn != english) {
    choose(*continueIn);
  }
}

// From the main menu to the add-on's install screen, through its description and the rewarded ad.
void TourRun::Catalogue() {
  Tap("MainMenu/Mods");
  Wait(0.5);
  Shot("catalogue");
  Tap(CatalogueRow());
  Wait(0.5);
  Require(Active(Description()), "a catalogue entry opens its description");
  Shot("description");

  Tap(Description() + "/InstallButton");
  Require(Active("WatchAd"), "installing offers the watch-ad popup");
  Shot("watch_ad");
  Tap("WatchAd/Yes");
  Await([&] { return presenter_->FullScreenPanel().ActiveInHierarchy() || Active("Install"); }, 10.0,
        "the rewarded ad");
  if (presenter_->FullScreenPanel().ActiveInHierarchy()) {
    host_->RunFor(1.0);
    Shot("rewarded_ad");
  }
  Await([&] { return Active("Install"); }, 40.0, "the install screen after the rewarded ad");
  // Time for the native ad panel to fill.
  Wait(3.0);
  ExpectFactsFromThePacks();
  Shot("install");
}

// Both ways from the install screen, a rating, a refused install and an update undone; ends on
// the catalogue.
void TourRun::Installs() {
  Tap("Install/Auto");
  Require(Active("InstallResult"), "the automatic install shows the result screen");
  result_.openedFiles = opener_->Files();
  Expect(!result_.openedFiles.empty(), "the automatic install hands the staged file to the system opener");
  Shot("result_after_auto");
  Tap("InstallResult/Header/Back");
  Await([&] { return Active("Install") && !Active("InstallResult"); }, 5.0, "the install screen again");

  const std::string shown = ManualInstall("the installer plugin's report", true);
  Shot("result_after_manual");
  result_.answersShown.push_back("manual install: " + shown);
  if (!Active("InstallResult/Done")) {
    // The installer's own words too, behind Details.
    if (Active("InstallResult/Details")) Tap("InstallResult/Details");
    throw ChapterEnded{"the manual install was refused: " + ResultShown()};
  }
  Expect(!result_.installedFolders.empty(), "the manual install puts packs into the game folder");
  RateTheApp();
  InstallOverANewerVersion();
  UpdateAndUndo();
  Tap("InstallResult/BackToMods");
  Await([&] { return Active("ModSelection"); }, 20.0, "the catalogue after the install");
  Expect(!Active("Install") && !Active("InstallResult"), "back to mods leaves both install screens");
}

std::string TourRun::ManualInstall(const std::string& what, bool shown) {
  const auto before = GameFolders();
  Tap("Install/Manual");
  Require(Active("Saving"), "the manual install shows the saving popup");
  host_->RunFor(0.05);
  if (shown) Shot("saving");
  // The packaged add-ons import quicker than a moment, so the plugin reports no progress for
  // them; the tour shows how a report half way through this add-on looks.
  if (auto* core = Core::AppCore::Instance(); shown && core && Active("Saving")) {
    std::error_code error;
    const auto size = fs::file_size(session_->AssetsRoot() / "addons" /
                                    core->GetModDescription(options_.addonId).modFileName, error);
    core->SavingProgress(error ? 0 : size / 2, error ? 0 : size);
    host_->RunFrames(1);
    Shot("saving_progress");
  }
  Await([&] { return Active("InstallResult"); }, 10.0, what);
  NoteInstalledSince(before);
  return ResultShown();
}

// A rating is asked for after an install that worked, below what to do next.
void TourRun::RateTheApp() {
  Tap("InstallResult/RateUs");
  Await([&] { return Platform::Review::ReviewDialog::Find(session_->Scene()) != nullptr; }, 5.0, "the review dialog");
  Shot("review");
  if (auto* dialog = Platform::Review::ReviewDialog::Find(session_->Scene())) TapComponent(dialog->StarButton(5), "five stars");
  host_->RunFor(0.5);
}

void TourRun::InstallOverANewerVersion() {
  Tap("InstallResult/Header/Back");
  Await([&] { return Active("Install") && !Active("InstallResult"); }, 5.0, "the install screen again");
  const std::string packaged = PackagedVersion();
  const std::string newer = NewerVersionThan(packaged);
  SetInstalledVersion(packaged, newer);
  const std::string shown = ManualInstall("the installer plugin's refusal", false);
  Wait(0.5);
  Shot("result_refused");
  result_.answersShown.push_back("manual install over a newer version: " + shown);
  // The packaged version again, for the rest of the journey (the catalogue's badge, the worlds).
  SetInstalledVersion(newer, packaged);
  Require(Active("InstallResult/Failed") && !Active("InstallResult/Done"), "a refused install shows no check mark");
  // In whatever language the tour runs in.
  Expect(shown.find("(" + newer + ")") != std::string::npos, "the refusal names the newer version");
  Expect(!Active("InstallResult/RateUs"), "a refused install asks for no rating");
  Expect(!Active("InstallResult/Reason"), "the installer's own words wait behind Details");
  // The same refusal for a Russian player, with the installer's words opened under it.
  auto& localization = Platform::Localization::Localization::Instance();
  const std::string language = localization.CurrentLanguage();
  localization.SetCurrentLanguage("Russian");
  Tap("InstallResult/Details");
  Shot("result_refused_ru");
  const std::string russian = ResultShown();
  result_.answersShown.push_back("the same, in Russian with its details: " + russian);
  Expect(russian.find("более новая версия") != std::string::npos, "the refusal is said in Russian");
  Tap("InstallResult/Details");
  localization.SetCurrentLanguage(language);
}

// An older version in the game folder: the manual install updates it, and its result screen
// offers to undo the update, which puts the older version back; the update is made again.
void TourRun::UpdateAndUndo() {
  Tap("InstallResult/Header/Back");
  Await([&] { return Active("Install") && !Active("InstallResult"); }, 5.0, "the install screen again");
  SetInstalledVersion(PackagedVersion(), kOlderVersion);
  Tap("Install/Manual");
  Await([&] { return Active("InstallResult/UndoButton"); }, 10.0, "the offer to undo the update");
  Wait(0.5);
  Shot("result_after_update");
  Tap("InstallResult/UndoButton");
  Await([&] { return Active("Message"); }, 10.0, "the message after undoing the update");
  Shot("update_undone");
  Expect(Label("Message/Text").find(kOlderVersion) != std::string::npos,
         std::string("undoing the update puts ") + kOlderVersion + " back");
  Tap("Message/Ok");
  Tap("InstallResult/Header/Back");
  Await([&] { return Active("Install") && !Active("InstallResult"); }, 5.0, "the install screen again");
  Tap("Install/Manual");
  Await([&] { return Active("InstallResult/UndoButton"); }, 10.0, "the update made again");
}

// The installed add-on in the catalogue and its description: the version the update replaced
// offered, turned on in a world, and the remove question, cancelled; ends on the main menu.
void TourRun::InstalledAddon() {
  if (!Active("ModSelection")) Tap("MainMenu/Mods");
  const std::string packaged = PackagedVersion();
  // The row shows the last answer until the new one comes: wait for the version now installed.
  Await([&] { return Label(CatalogueRow() + "/State").find(packaged) != std::string::npos; }, 10.0,
        "the installed add-on's badge");
  Shot("catalogue_installed");

  Tap(CatalogueRow());
  Await([&] { return Active(Description() + "/WorldButton"); }, 10.0, "the description of the installed add-on");
  // The page offers the version the update replaced, while the history keeps it.
  Await([&] { return Active(Description() + "/BackButton"); }, 10.0,
        std::string("the offer to go back to ") + kOlderVersion);
  Wait(0.5);
  Shot("description_back");
  // Turning the add-on on changes a world's pack list: only in the worlds the tour made itself.
  if (options_.gameFolder.empty()) TurnOnInAWorld(Description());
  Tap(Description() + "/RemoveButton");
  Await([&] { return Active("Message"); }, 10.0, "the question whether to remove the add-on");
  Shot("remove_question");
  Tap("Message/Panel/No");
  Require(!Active("Message"), "Cancel closes the remove question");
  Tap(Description() + "/Header/Close");
  Await([&] { return Active("ModSelection"); }, 20.0, "the catalogue after the description");
  Tap("ModSelection/Header/Close");
  Await([&] { return Active("MainMenu"); }, 20.0, "the main menu");
}

void TourRun::TurnOnInAWorld(const std::string& description) {
  Tap(description + "/WorldButton");
  Await([&] { return Active("WorldChoice"); }, 10.0, "the list of the game's worlds");
  Shot("worlds");
  Tap("WorldChoice/Panel/World1");
  Await([&] { return Active("Message"); }, 10.0, "the message after turning the add-on on in a world");
  Shot("world_enabled");
  Tap("Message/Panel/Ok");
  // Chosen again, the world is marked as having it on and offers to turn it off: cancelled.
  Tap(description + "/WorldButton");
  Await([&] { return Active("WorldChoice"); }, 10.0, "the list of the game's worlds again");
  Tap("WorldChoice/Panel/World1");
  Await([&] { return Active("Message"); }, 10.0, "the question whether to turn the add-on off");
  Shot("world_turn_off");
  Tap("Message/Panel/No");
}

void TourRun::InstructionsAndPolicy() {
  Tap("MainMenu/Instructions");
  Wait(0.5);
  Shot("help");
  Tap("Help/Header/Close");
  Await([&] { return Active("MainMenu") && !Active("Help"); }, 20.0, "the main menu after the instructions");
  Tap("MainMenu/Policy");
  Wait(0.5);
  Shot("privacy");
  Tap("Privacy/Accept");
  Await([&] { return Active("MainMenu") && !Active("Privacy"); }, 20.0, "the main menu after the policy");
}

void TourRun::AddonFile() {
  auto* windows = session_->Scene().FindComponent<WindowsManager>();
  auto* core = Core::AppCore::Instance();
  Require(windows && core, "a window manager and a core to open an add-on file with");
  const auto file = session_->AssetsRoot() / "addons" / core->GetModDescription(0).modFileName;
  auto& screen = *windows->addonFileScreenController.Get();
  using State = UI::AddonFileScreen::AddonFileScreenController::State;
  windows->ShowAddonFileScreen(file);
  Step("open " + file.filename().string() + " with the app");
  Await([&] { return screen.CurrentState() != State::Reading; }, 10.0, "the plan of the opened add-on file");
  Wait(0.5);
  Shot("addon_file");
  Require(Active("AddonFile/Install"), "the opened add-on file can be installed (the screen says: " +
                                           Label("AddonFile/Plan") + ")");
  const auto before = GameFolders();
  Tap("AddonFile/Install");
  Await([&] { return screen.CurrentState() == State::Answered; }, 10.0, "the installer's answer on the file's screen");
  Require(Active("AddonFile/Done"), "the installer installs the opened file (the screen says: " +
                                        Label("AddonFile/Plan") + ")");
  // The screen asks again what the game holds; its pieces then read as installed.
  const std::string added =
      ": " + Platform::Localization::Localization::Instance().Translate("addon_action_add").value_or("new");
  Await([&] { return Label("AddonFile/Pieces").find(added) == std::string::npos; }, 10.0,
        "the pieces of the installed file read as installed");
  Wait(0.5);
  Shot("addon_file_installed");
  NoteInstalledSince(before);
  Tap("AddonFile/Cancel");
  Await([&] { return Active("MainMenu") && !Active("AddonFile"); }, 20.0, "the main menu after the add-on file");
}

void WriteSummary(const TourFolder& tourFolder, const TourResult& result) {
  std::ofstream out(tourFolder.Entry("summary.txt"));
  out << "Loomwing Mods tour\n\n";
  out << "Game folder: " << result.gameFolder.string() << "\n";
  out << "Handed to the system opener (automatic install):\n";
  for (auto& file : result.openedFiles) out << "  " << file << "\n";
  out << "Installed by the manual install:\n";
  for (auto& folder : result.installedFolders) out << "  " << folder << "\n";
  out << "What the install screen read from the add-on's packs:\n";
  out << "  " << result.installFacts << "\n";
  out << "The installer's answers as the result screen showed them:\n";
  for (auto& answer : result.answersShown) out << "  " << answer << "\n";
  out << "Chapters:\n";
  for (auto& chapter : result.chapters) out << "  " << chapter << "\n";
  out << "Ended on: " << result.finalScreen << "\n";
  out << "Frame times (real cost of each frame, screenshots aside): " << result.frameTimes << "\n\n";
  out << (result.Ok() ? "Every step did what it should.\n" : "Problems:\n");
  for (auto& failure : result.failures) out << "  " << failure << "\n";
}

}  // namespace

TourResult RunTour(const TourOptions& options) {
  TourResult result;
  std::string problem;
  auto folder = TourFolder::Claim(options.outFolder, problem);
  if (!folder) {
    // A refused folder gets no summary either, since nothing may be written there; the reason is
    // the single failure, and folderRefused lets the caller tell this from a journey that went
    // wrong.
    result.failures.push_back(problem);
    result.folderRefused = true;
    return result;
  }
  TourRun(options, *folder, result).Run();
  WriteSummary(*folder, result);
  return result;
}

}  // namespace LoomwingMods::App
