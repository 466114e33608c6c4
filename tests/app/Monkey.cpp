/*
 * Plays the real app with seeded random input and stops at the first broken rule. Run repeats
 * rounds: StartRound builds a fresh session under a newly drawn ad profile and taps through to the
 * main menu, RunEpisode sends events and checks after each, and EndRound tears the session down.
 * Every random choice comes from one generator, so adding, removing or reordering a draw changes
 * all that follows for a given seed. Fail sets a shared flag that the loops test, and the text it
 * stores, with the latest noted events, becomes the result. The data folder outlives a round, so
 * later rounds start on what earlier ones saved.
 */
#include "app/Monkey.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "install/MinecraftPlugin.h"
#include "main/AppSession.h"
#include "platform/ads/BehaviourProfile.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/scene/Check.h"
#include "platform/scene/Clock.h"
#include "platform/services/ReviewDialog.h"
#include "platform/services/SystemOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Toggle.h"
#include "support/ScopedEnv.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Platform::UI::TestInput;

constexpr int kScreenWidth = Platform::Host::HeadlessHost::kDefaultWidth;
constexpr int kScreenHeight = Platform::Host::HeadlessHost::kDefaultHeight;
constexpr std::size_t kEventsKept = 80;
// The loop at an episode's end makes one more pass than this, and the extra pass only checks:
// eight presses, nine looks at the open screens.
constexpr int kBackPresses = 8;
// Generous bounds: a leak grows past them within a few rounds, a healthy run never gets near.
constexpr std::size_t kLargestCache = 3000;
constexpr std::size_t kLargestObjectCount = 6000;
// Real time the installer plugin's thread may take for one import (it takes milliseconds).
constexpr auto kPluginReportTime = std::chrono::seconds(5);

// Names as they stand under the safe area. The numbered description pages are added in
// OpenScreens; a screen missing from both would not count as open when an episode ends.
const char* const kScreens[] = {"Consent", "Loading", "MainMenu", "ModSelection", "WatchAd", "Saving", "Install",
                                "InstallResult", "Help", "Privacy", "Message", "WorldChoice"};

}  // namespace

// The generator reads the seed from the stored options, so options_ must stay declared before
// random_ in the class.
Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), random_(options_.seed) {}

// Ends a round that Run left open, for example when an exception passed through it; after a normal
// run no session is left and this does nothing.
Monkey::~Monkey() { EndRound(); }

// The log capture and the check handler span all rounds, so errors during start-up and teardown
// are caught too, not only those that follow an event.
MonkeyResult Monkey::Run() {
  log_ = std::make_unique<Platform::LogCapture>();
  auto previousHandler = Platform::SetCheckFailureHandler(
      [this](std::string_view message) { checkFailures_.emplace_back(message); });
  const auto start = std::chrono::steady_clock::now();
  auto outOfTime = [&] {
    if (options_.wallSeconds <= 0) return false;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= options_.wallSeconds;
  };
  // With a wall time set, the event count no longer limits the run. Without one, the count is
  // tested only between episodes: 1000 events at 60 per episode end after 17 episodes, at 1020
  // events, in three rounds of 8, 8 and 1.
  auto eventsLeft = [&] { return options_.wallSeconds > 0 || result_.events < options_.events; };
  while (!failed_ && eventsLeft() && !outOfTime()) {
    StartRound();
    for (int episode = 0; episode < options_.episodesPerRound && !failed_ && eventsLeft() && !outOfTime(); ++episode) {
      RunEpisode();
    }
    EndRound();
  }
  // The handler captures this object, so the previous one must be back before the monkey goes
  // away.
  Platform::SetCheckFailureHandler(std::move(previousHandler));
  log_.reset();
  return result_;
}

// A profile for this round, drawn like the outcomes the ad networks really have: often fill,
// sometimes none, sometimes a failed show, rewards before or after the close.
std::string Monkey::DrawProfile() {
  // Each entry is equally likely, so repeating a value raises its weight: {0.0, 0.5, 1.0, 1.0}
  // gives 1.0 half of the time.
  auto pick = [&](std::initializer_list<double> values) {
    return *(values.begin() + std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_));
  };
  auto kind = [&] {
    return fmt::format(
        R"({{"loadLatencySeconds": {}, "fillRate": {}, "showFailureRate": {}, "rewardTiming": "{}"}})",
        pick({0.0, 0.2, 1.0, 4.0}), pick({0.0, 0.5, 1.0, 1.0}), pick({0.0, 0.0, 0.3, 1.0}),
        pick({0.0, 1.0}) == 0.0 ? "beforeClose" : "afterClose");
  };
  // Only the secondary network can fail to initialise, in about half of the rounds, and it gets no
  // native section. For the primary one the && stops early, so no random number is spent on that
  // choice.
  auto network = [&](bool secondary) {
    const std::string native = secondary ? "" : fmt::format(R"(, "native": {})", kind());
    return fmt::format(R"({{"initLatencySeconds": {}, {}"banner": {}, "interstitial": {}, "rewarded": {}{}}})",
                       pick({0.0, 0.5, 3.0}), secondary && pick({0.0, 1.0}) == 0.0 ? R"("initSucceeds": false, )" : "",
                       kind(), kind(), kind(), native);
  };
  return fmt::format(R"({{"seed": {}, "rewardedCountdownSeconds": {}, "primary": {}, "secondary": {}}})",
                     random_() % 100000, pick({0.0, 1.0, 5.0}), network(false), network(true));
}

// The order matters: the profile must be on disk and named in the environment before the ads
// start. The temporary stream closes the file at the end of its own statement.
void Monkey::StartRound() {
  ++result_.rounds;
  const fs::path profile = options_.folder / "ad_profile.json";
  const std::string profileText = DrawProfile();
  std::ofstream(profile) << profileText;
  Note("round " + std::to_string(result_.rounds) + " with ad profile " + profileText);
  ScopedEnv useProfile(Platform::Ads::BehaviourProfile::kOverrideVariable, profile.string().c_str());

  opener_ = std::make_shared<Platform::RecordingOpener>();
  Platform::SystemOpener::Set(opener_);
  clock_ = std::make_unique<Platform::VirtualClock>();
  // The player's game is installed: its folder is there (the installer never makes it).
  fs::create_directories(options_.folder / "com.mojang");
  session_ = std::make_unique<LoomwingMods::App::AppSession>(LoomwingMods::App::SessionOptions{
      options_.assetsRoot, options_.folder / "data", options_.folder / "com.mojang"});
  auto& scene = session_->CreateScene(*clock_);
  host_ = std::make_unique<Platform::Host::HeadlessHost>(scene, *clock_);
  auto presenter = std::make_unique<Platform::Ads::WindowAdPresenter>(scene);
  // The session takes ownership of the presenter just below, so a plain pointer is kept for
  // looking at the ad panel. EndRound clears it together with the session.
  presenter_ = presenter.get();
  session_->StartAds(std::move(presenter));
  session_->BuildContent();
  for (const auto& problem : session_->Problems()) Fail("scene check: " + problem);
  CheckAfterEvent();
  if (!failed_ && !ReachMainMenu()) Fail("the main menu is not reached after start-up (open: " + DescribeScreens() + ")");
}

// Does nothing without a session, so a second call is harmless. After a failure the wait for the
// plugin is skipped, since only the first failure is kept. The host refers to the scene and the
// clock, so it goes first, then the session, and the clock last.
void Monkey::EndRound() {
  if (!session_) return;
  if (!failed_) WaitForPluginReport();
  host_.reset();
  session_->End();
  session_.reset();
  presenter_ = nullptr;
  clock_.reset();
  Platform::SystemOpener::Set(nullptr);
  // The next round is the next process: what lives for one process starts afresh.
  MinecraftPlugin::ResetForTests();
  Platform::PreferenceStore::ResetInstanceForTests();
  Platform::Localization::Localization::ResetForTests();
}

// Consent (first run only), the loading bar, then the start button.
bool Monkey::ReachMainMenu() {
  // Searches within the named page only, as other pages may have a widget of the same name. A page
  // that is missing or hidden is simply passed over, which lets the loop below call this every
  // second.
  auto tapIfShown = [&](const char* screen, const char* name) {
    auto* safeArea = session_->Scene().FindObject("SafeArea");
    auto* page = safeArea ? safeArea->FindChild(screen) : nullptr;
    auto* object = page ? page->FindInTree(name) : nullptr;
    if (!object || !object->ActiveInHierarchy()) return;
    if (auto* button = object->GetComponent<Platform::UI::Button>()) TestInput::Tap(*button);
  };
  host_->RunFor(1.0);
  tapIfShown("Consent", "Accept");
  for (int second = 0; second < 60 && !Active("MainMenu"); ++second) {
    host_->RunFor(1.0);
    SettleFullScreenAd();
    tapIfShown("Loading", "Start");
    host_->RunFrames(2);
  }
  return Active("MainMenu");
}

// The counter rises after the event, so notes carry the number of events completed before them:
// the first is #0.
void Monkey::RunEpisode() {
  ++result_.episodes;
  for (int i = 0; i < options_.eventsPerEpisode && !failed_; ++i) {
    RandomEvent();
    ++result_.events;
    CheckAfterEvent();
  }
  if (!failed_) CheckEpisodeEnd();
}

// The bounds are cumulative. In percent: widget taps 40, point taps 15, back 13, waits 15,
// language 5, install 7, drags 5. A roll of 60, for instance, falls in 55 to 67 and presses back.
void Monkey::RandomEvent() {
  const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (roll < 40) {
    TapRandomWidget();
  } else if (roll < 55) {
    TapRandomPoint();
  } else if (roll < 68) {
    Note("back");
    TestInput::PressBack();
  } else if (roll < 83) {
    const double seconds = std::uniform_real_distribution<double>(0.02, 3.0)(random_);
    Note(fmt::format("wait {:.2f} s", seconds));
    host_->RunFor(seconds);
  } else if (roll < 88) {
    ChangeLanguage();
  } else if (roll < 95) {
    Install();
  } else {
    Drag();
  }
  // Gives the scene frames to act on the input before the caller checks for errors.
  host_->RunFrames(2);
}

// Being active is the only condition, so a widget covered by a popup can be drawn as well.
void Monkey::TapRandomWidget() {
  std::vector<const Platform::Component*> widgets;
  auto& scene = session_->Scene();
  for (auto* button : scene.FindComponents<Platform::UI::Button>()) {
    if (button->Object().ActiveInHierarchy()) widgets.push_back(button);
  }
  for (auto* toggle : scene.FindComponents<Platform::UI::Toggle>()) {
    if (toggle->Object().ActiveInHierarchy()) widgets.push_back(toggle);
  }
  if (widgets.empty()) return TapRandomPoint();
  const auto* widget = widgets[std::uniform_int_distribution<std::size_t>(0, widgets.size() - 1)(random_)];
  const auto* parent = widget->Object().Parent();
  Note("tap " + (parent ? parent->Name() + "/" : std::string()) + widget->Object().Name());
  TestInput::Tap(*widget);
}

// Reaches 20 units past each edge, so taps just off the screen are tried too.
void Monkey::TapRandomPoint() {
  const float x = std::uniform_real_distribution<float>(-20.0f, kScreenWidth + 20.0f)(random_);
  const float y = std::uniform_real_distribution<float>(-20.0f, kScreenHeight + 20.0f)(random_);
  Note(fmt::format("tap at ({:.0f}, {:.0f})", x, y));
  TestInput::TapAt({x, y});
}

void Monkey::Drag() {
  auto coordinate = [&](int size) { return std::uniform_real_distribution<float>(0.0f, float(size))(random_); };
  const Platform::UI::Vec2 from{coordinate(kScreenWidth), coordinate(kScreenHeight)};
  const Platform::UI::Vec2 to{coordinate(kScreenWidth), coordinate(kScreenHeight)};
  Note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y));
  TestInput::Drag(from, to);
}

// Sets the language directly instead of through the menu, so it can change while any screen is
// open.
void Monkey::ChangeLanguage() {
  auto& localization = Platform::Localization::Localization::Instance();
  const auto languages = localization.Languages();
  if (languages.empty()) return;
  const auto& language = languages[std::uniform_int_distribution<std::size_t>(0, languages.size() - 1)(random_)];
  Note("language " + language);
  localization.SetCurrentLanguage(language);
}

// Both kinds, when the install screen is open; else on the way there: the catalogue, an entry,
// its install button, the ad offer.
void Monkey::Install() {
  // The first two are tried in random order: with first = 1 the index runs 1, 0, so Manual comes
  // before Auto. The rest keep their order. One call taps a single button, so getting from the
  // menu to an install takes several calls.
  static const char* const kSteps[] = {"Auto", "Manual", "Mods", "InstallButton", "Yes"};
  const int first = std::uniform_int_distribution<int>(0, 1)(random_);
  for (int i = 0; i < 5; ++i) {
    const char* name = kSteps[i < 2 ? (first + i) % 2 : i];
    auto* object = session_->Scene().FindObject(name);
    if (i >= 2 && name == std::string("InstallButton")) {
      // Each description page has its own install button: take an open one.
      object = nullptr;
      for (auto* button : session_->Scene().FindComponents<Platform::UI::Button>()) {
        if (button->Object().Name() == name && button->Object().ActiveInHierarchy()) object = &button->Object();
      }
    }
    if (!object || !object->ActiveInHierarchy()) continue;
    if (auto* button = object->GetComponent<Platform::UI::Button>()) {
      Note(std::string("install step ") + name);
      TestInput::Tap(*button);
      return;
    }
  }
  TapRandomWidget();
}

// Failed checks are reported ahead of logged errors, because Fail keeps only the first message. A
// log without errors is cleared, so whatever is found next time came after this point.
void Monkey::CheckAfterEvent() {
  if (!checkFailures_.empty()) Fail("a check failed: " + checkFailures_.front());
  if (log_->Count(Platform::Log::Level::Error) == 0) return log_->Clear();
  for (const auto& line : log_->Lines()) {
    if (line.level == Platform::Log::Level::Error) return Fail("an error was logged: " + line.text);
  }
}

// An open ad or a running import would hold up the back key, so both are settled first. The ad
// panel and the review dialog are not among the named screens and need their own tests: the main
// menu must be open alone, with neither above it.
void Monkey::CheckEpisodeEnd() {
  SettleFullScreenAd();
  WaitForPluginReport();
  for (int press = 0; press <= kBackPresses; ++press) {
    if (OpenScreens() == std::vector<std::string>{"MainMenu"} &&
        !(presenter_ && presenter_->FullScreenPanel().ActiveInHierarchy()) &&
        !Platform::Review::ReviewDialog::Find(session_->Scene())) {
      break;
    }
    if (press == kBackPresses) {
      return Fail(
          fmt::format("{} back presses do not reach the main menu (open: {})", kBackPresses, DescribeScreens()));
    }
    Note("back (episode end)");
    TestInput::PressBack();
    host_->RunFor(1.0);
    SettleFullScreenAd();
  }
  // Draw once so the renderer's caches see this episode's screens and texts.
  host_->Canvas().Draw(session_->Scene());
  const std::size_t cached = host_->Canvas().GetRenderer().CachedItems();
  const std::size_t objects = ObjectCount();
  // The peaks are recorded before the limits are tested, so the result shows them even when a
  // limit is exceeded.
  result_.largestCache = std::max(result_.largestCache, cached);
  result_.largestObjectCount = std::max(result_.largestObjectCount, objects);
  if (cached > kLargestCache) Fail(fmt::format("the renderer caches {} items", cached));
  if (objects > kLargestObjectCount) Fail(fmt::format("the scene holds {} objects", objects));
}

// A full-screen test ad is closed the way a user would, once its close button shows.
void Monkey::SettleFullScreenAd() {
  // Gives up quietly after 30 passes; at an episode's end, an ad that is still open then fails the
  // back key check.
  for (int second = 0; second < 30 && presenter_ && presenter_->FullScreenPanel().ActiveInHierarchy(); ++second) {
    if (presenter_->CloseButton().Object().ActiveInHierarchy()) {
      Note("close the test ad");
      TestInput::Tap(presenter_->CloseButton());
      host_->RunFrames(2);
    } else {
      host_->RunFor(1.0);
    }
  }
}

// The saving popup stays until the plugin reports from its own thread, in real time.
void Monkey::WaitForPluginReport() {
  // The deadline is in real time because virtual seconds can pass far faster than the plugin's
  // thread works. Frames keep running meanwhile so that the scene can take in the report.
  const auto deadline = std::chrono::steady_clock::now() + kPluginReportTime;
  while (host_ && Active("Saving") && std::chrono::steady_clock::now() < deadline) host_->RunFrames(1);
  if (host_ && Active("Saving")) Fail("the saving popup waits for an install that never started");
}

// A missing safe area or screen counts as closed, so this can be asked before the content is
// complete.
bool Monkey::Active(const std::string& screen) const {
  auto* safeArea = session_->Scene().FindObject("SafeArea");
  auto* object = safeArea ? safeArea->FindChild(screen) : nullptr;
  return object && object->ActiveInHierarchy();
}

std::vector<std::string> Monkey::OpenScreens() const {
  std::vector<std::string> open;
  for (const char* screen : kScreens) {
    if (Active(screen)) open.emplace_back(screen);
  }
  for (int id = 1; id <= 8; ++id) {
    if (Active("AppDescription" + std::to_string(id))) open.push_back("AppDescription" + std::to_string(id));
  }
  return open;
}

std::string Monkey::DescribeScreens() const {
  std::string text;
  for (const auto& screen : OpenScreens()) text += (text.empty() ? "" : ", ") + screen;
  if (presenter_ && presenter_->FullScreenPanel().ActiveInHierarchy()) text += " + a full-screen ad";
  if (Platform::Review::ReviewDialog::Find(session_->Scene())) text += " + the review dialog";
  return text.empty() ? "nothing" : text;
}

// Walks the tree with its own stack and counts inactive objects too, so hidden screens that pile
// up are noticed.
std::size_t Monkey::ObjectCount() const {
  std::size_t count = 0;
  std::vector<const Platform::SceneObject*> pending;
  auto& scene = session_->Scene();
  for (std::size_t i = 0; i < scene.RootCount(); ++i) pending.push_back(scene.Root(i));
  while (!pending.empty()) {
    const auto* object = pending.back();
    pending.pop_back();
    ++count;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) pending.push_back(object->Child(i));
  }
  return count;
}

void Monkey::Note(std::string event) {
  lastEvents_.push_back(fmt::format("#{} {}", result_.events, std::move(event)));
  if (lastEvents_.size() > kEventsKept) lastEvents_.pop_front();
}

// Later failures are often consequences of the first, so they are dropped. The description is
// built at once, while the noted events still end at the moment of failure.
void Monkey::Fail(const std::string& what) {
  if (failed_) return;
  failed_ = true;
  result_.failure = Describe(what);
}

std::string Monkey::Describe(const std::string& what) const {
  std::string text = fmt::format("monkey: {} (seed {}, event {}, episode {}; rerun with LW_MONKEY_SEED={})\nlast events:",
                                 what, options_.seed, result_.events, result_.episodes, options_.seed);
  for (const auto& event : lastEvents_) text += "\n  " + event;
  return text;
}

}  // namespace Testing
