// The app side of the start, frame and memory benchmarks (StartupBench.cpp runs it, one fresh
// process per measurement). It links what the program links and lives beside it, so it loads
// the same libraries, assets, jars and class archive. Each mode prints "key=value" lines:
//   first-frame headless|window DATA GAME
//        the app made as the program makes it; prints the monotonic time of its first drawn
//        frame (first_frame_ns) and ends at once; also when each step of the start ended
//        (phase_NAME_ns), so the benchmark can show where the time goes, and the shared
//        libraries mapped by then (libraries_mapped)
//   journey DATA GAME
//        in a window, real time: consent, loading, main menu, the catalogue, an add-on, the
//        watch-ad popup and its test ad, a manual install up to the result screen. Prints the
//        longest frame from the start to the main menu (menu_longest_frame_ms), the frame
//        intervals while the catalogue slides in (transition_interval_p50_ms/_p95_ms/_max_ms),
//        how long after the tap that opens the catalogue its first badge is known
//        (catalogue_first_badge_ms; 0 when the badges were known before) and the catalogue
//        itself shows (catalogue_shown_ms, after the main menu's hide animation),
//        and where the resident memory is at the end, where it peaks (rss_*_mb, MemoryBreakdown);
//        also the peak resident memory from the start through a second on the catalogue, before
//        any install (catalogue_peak_rss_mb)
//   long-run DATA GAME MINUTES
//        headless, virtual time, every changed frame drawn: the main menu, languages, the
//        catalogue and the first six add-ons' descriptions, the instructions, round and round. Prints the resident memory
//        after the first minute (rss_first_minute_kb) and at the end (rss_end_kb), each the
//        highest sampled after every tap in the minute that follows the first / the last minute
//        (the resident size saws by about 20 MB as freed memory goes back to the system and is
//        taken again, so one sample says more about the phase than about growth)
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MappedLibraries.h"
#include "core/InstalledAddons.h"
#include "main/AppSession.h"
#include "main/ScreenPath.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/host/DisplayConnection.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/render/RenderLibraryPreload.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameStage.h"
#include "platform/scene/FrameTimeRecord.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TestInput.h"

namespace {

using LoomwingMods::App::AppSession;
using LoomwingMods::App::ScreenPath;
using LoomwingMods::App::SessionOptions;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string Line(const std::string& key, double value) { return key + "=" + std::to_string(value) + "\n"; }

// Which part of the process a mapping of /proc/self/smaps belongs to.
std::string MappingPart(const std::string& name) {
  static const std::vector<std::pair<std::string, std::string>> kParts{
      {"libLLVM", "display_llvm"},  {"_dri.so", "display_mesa"},  {"libGL", "display_mesa"},
      {"libglapi", "display_mesa"}, {"libX", "display_x11"},      {"libxcb", "display_x11"},
      {"SYSV", "display_x11"},      {"/usr/lib/jvm/", "jvm_files"}, {".jsa", "jvm_files"},
      {"[heap]", "main_heap"},      {"[stack]", "stacks"}};
  if (name.empty()) return "anonymous";  // thread arenas, the Java heap, metaspace, code, stacks
  for (const auto& [part, group] : kParts) {
    if (name.find(part) != std::string::npos) return group;
  }
  return "other_files";  // the program and its other libraries, fonts, assets
}

// Resident megabytes per part: the display stack (LLVM and Mesa, X11), the Java VM's files,
// the main thread's malloc heap (ours, SDL's and Mesa's: textures live there), other
// anonymous memory and every other file.
std::string MemoryBreakdown() {
  std::ifstream smaps("/proc/self/smaps");
  std::map<std::string, double> megabytes;
  std::string line;
  std::string part;
  while (std::getline(smaps, line)) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      std::istringstream fields(line);
      std::string range, permissions, offset, device, inode, name;
      fields >> range >> permissions >> offset >> device >> inode;
      std::getline(fields >> std::ws, name);
      part = MappingPart(name);
    } else if (line.rfind("Rss:", 0) == 0) {
      megabytes[part] += std::stod(line.substr(4)) / 1024;
    }
  }
  std::string lines;
  for (const auto& [name, value] : megabytes) lines += Line("rss_" + name + "_mb", value);
  return lines;
}

// When each step of the start ended, in order, printed with the first frame.
class Phases {
 public:
  void Mark(const char* name) { lines_ += std::string("phase_") + name + "_ns=" + std::to_string(MonotonicNanoseconds()) + "\n"; }
  const std::string& Lines() const { return lines_; }

 private:
  std::string lines_;
};

[[noreturn]] void PrintAndEnd(const std::string& lines, int code = 0) {
  std::fputs(lines.c_str(), stdout);
  std::fflush(stdout);
  _exit(code);
}


// Closes a test ad the way a user would, once its close button shows.
bool CloseTestAd(Platform::Ads::WindowAdPresenter& presenter) {
  if (!presenter.FullScreenPanel().ActiveInHierarchy()) return false;
  if (!presenter.CloseButton().Object().ActiveInHierarchy()) return false;
  Platform::UI::TestInput::Tap(presenter.CloseButton());
  return true;
}

// Runs once per frame in the render phase: before the host draws when added first, after when added last.
class RenderPhaseAction : public Platform::IFrameStage {
 public:
  explicit RenderPhaseAction(std::function<void()> action) : action_(std::move(action)) {}
  void RunStage(Platform::Scene&) override { action_(); }
  std::optional<double> NextWakeTime(double now) const override { return now; }

 private:
  std::function<void()> action_;
};

int FirstFrameHeadless(const SessionOptions& options) {
  Phases phases;
  phases.Mark("main");
  Platform::VirtualClock clock;
  AppSession session(options);
  auto& scene = session.CreateScene(clock);
  phases.Mark("session");
  Platform::Host::HeadlessHost host(scene, clock);
  phases.Mark("host");
  session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
  phases.Mark("ads");
  session.BuildContent();
  phases.Mark("content");
  // Stages of a phase run in the order they were added: this one before the host's drawing.
  RenderPhaseAction framed([&phases] { phases.Mark("frame"); });
  scene.AddStage(Platform::FramePhase::Render, framed);
  host.DrawEachFrame(true);
  host.RunFrames(1);
  const long long drawn = MonotonicNanoseconds();
  const auto& stats = host.Canvas().GetRenderer().Stats();
  PrintAndEnd(phases.Lines() + "first_frame_ns=" + std::to_string(drawn) + "\n" +
              Line("widgets_drawn", stats.widgetsDrawn) + Line("widgets_covered", stats.widgetsCovered) +
              Line("libraries_mapped", Bench::MappedLibraryCount()));
}

int FirstFrameWindow(const SessionOptions& options) {
  Phases phases;
  phases.Mark("main");
  Platform::RealClock clock;
  AppSession session(options);
  auto& scene = session.CreateScene(clock);
  phases.Mark("session");
  Platform::Host::WindowHost host(scene);
  if (!host.IsOpen()) return 1;
  phases.Mark("host");
  session.StartSoundOnceShown(host);
  session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
  phases.Mark("ads");
  session.BuildContent();
  phases.Mark("content");
  RenderPhaseAction first([&phases] {
    const long long drawn = MonotonicNanoseconds();
    PrintAndEnd(phases.Lines() + "first_frame_ns=" + std::to_string(drawn) + "\n" +
                Line("libraries_mapped", Bench::MappedLibraryCount()));
  });
  scene.AddStage(Platform::FramePhase::Render, first);
  return host.Run();
}

// One step of a scripted journey: when `ready` has held for `dwellSeconds`, tap `path`.
struct Step {
  std::string ready;
  std::string tap;
  double dwellSeconds = 0;
};

// The highest resident size of the process so far, in megabytes (the kernel's VmHWM).
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

int Journey(const SessionOptions& options) {
  Platform::RealClock clock;
  AppSession session(options);
  auto& scene = session.CreateScene(clock);
  Platform::Host::WindowHost host(scene);
  if (!host.IsOpen()) return 1;
  session.StartSoundOnceShown(host);
  auto presenter = std::make_unique<Platform::Ads::WindowAdPresenter>(scene);
  auto& ads = *presenter;
  session.StartAds(std::move(presenter));
  session.BuildContent();

  const std::vector<Step> steps{{"Consent/Accept", "Consent/Accept"},
                                {"Loading/Start", "Loading/Start"},
                                {"MainMenu/Mods", "MainMenu/Mods"},
                                // A second on the catalogue, as a player looks it over: its
                                // pictures and badges come, then the peak up to here is read.
                                {"ModSelection/Item3", "ModSelection/Item3", 1.0},
                                {"AppDescription3/InstallButton", "AppDescription3/InstallButton"},
                                {"WatchAd/Yes", "WatchAd/Yes"},
                                {"Install/Manual", "Install/Manual"},
                                {"InstallResult", ""}};
  // How long the catalogue's badges (what the game folder holds of each add-on) take to show
  // once the catalogue is asked for: none at all when they were known already.
  std::optional<double> catalogueAskedAt;
  std::optional<double> firstBadgeMs;
  std::optional<double> catalogueShownMs;
  auto& installed = *session.Scene().FindComponent<LoomwingMods::Core::InstalledAddons>();
  installed.OnStateChanged.AddListener([&](int) {
    if (catalogueAskedAt && !firstBadgeMs) firstBadgeMs = (clock.Now() - *catalogueAskedAt) * 1000;
  }).Release();
  std::size_t next = 0;
  std::optional<double> readySince;
  double cataloguePeakMb = 0;
  double menuLongest = -1;
  double menuLongestAt = -1;
  double afterFirstLongest = 0;  // frames after the first, which draws everything for the first time
  std::optional<double> transitionStart;
  Platform::FrameTimeRecord transition;
  std::string results;
  RenderPhaseAction script([&] {
    const double now = clock.Now();
    if (transitionStart && now - *transitionStart < 0.6) transition.Add(now, now, true);
    if (catalogueAskedAt && !catalogueShownMs && ScreenPath::Active(scene, "ModSelection")) {
      catalogueShownMs = (now - *catalogueAskedAt) * 1000;
    }
    if (menuLongest < 0 && host.FrameTimes().Frames() > 1) {
      afterFirstLongest = std::max(afterFirstLongest, host.FrameTimes().LastFrame());
    }
    if (menuLongest < 0 && ScreenPath::Active(scene, "MainMenu") && !ScreenPath::Active(scene, "Loading")) {
      menuLongest = host.FrameTimes().LongestFrame();
      menuLongestAt = host.FrameTimes().LongestFrameStart();
    }
    if (now > 120) PrintAndEnd("failed_at=" + steps[next].ready + "\n", 1);
    if (CloseTestAd(ads) || next >= steps.size() || !ScreenPath::Active(scene, steps[next].ready)) return;
    if (!readySince) readySince = now;
    if (now - *readySince < steps[next].dwellSeconds) return;
    readySince.reset();
    if (steps[next].tap == "ModSelection/Item3") cataloguePeakMb = PeakResidentMegabytes();
    if (steps[next].tap.empty()) {
      PrintAndEnd(Line("menu_longest_frame_ms", menuLongest * 1000) + Line("menu_longest_frame_at_s", menuLongestAt) +
                  Line("menu_longest_after_first_frame_ms", afterFirstLongest * 1000) +
                  Line("menu_reached_frames", static_cast<double>(host.FrameTimes().Frames())) +
                  Line("transition_interval_p50_ms", transition.IntervalAtMost(0.5) * 1000) +
                  Line("transition_interval_p95_ms", transition.IntervalAtMost(0.95) * 1000) +
                  Line("transition_interval_max_ms", transition.IntervalAtMost(1.0) * 1000) +
                  Line("transition_intervals", static_cast<double>(transition.Intervals())) +
                  Line("catalogue_first_badge_ms", firstBadgeMs.value_or(-1)) +
                  Line("catalogue_shown_ms", catalogueShownMs.value_or(-1)) +
                  Line("vsync", host.Window().PresentsInVsync() ? 1 : 0) + Line("catalogue_peak_rss_mb", cataloguePeakMb) +
                  MemoryBreakdown());
    }
    if (steps[next].tap == "MainMenu/Mods") {
      transitionStart = now;
      catalogueAskedAt = now;
      if (installed.State(0).status != LoomwingMods::Core::AddonStatus::Unknown) firstBadgeMs = 0;
    }
    if (auto problem = ScreenPath::Tap(scene, steps[next].tap); !problem.empty()) PrintAndEnd("failed=" + problem + "\n", 1);
    ++next;
  });
  scene.AddStage(Platform::FramePhase::Render, script);
  return host.Run();
}

int LongRun(const SessionOptions& options, double minutes) {
  Platform::Log::SetConsoleLevel(Platform::Log::Level::Error);
  Platform::VirtualClock clock;
  AppSession session(options);
  auto& scene = session.CreateScene(clock);
  Platform::Host::HeadlessHost host(scene, clock);
  auto presenter = std::make_unique<Platform::Ads::WindowAdPresenter>(scene);
  auto& ads = *presenter;
  session.StartAds(std::move(presenter));
  session.BuildContent();
  host.DrawEachFrame(true);

  auto wait = [&](double seconds) {
    const double end = clock.Now() + seconds;
    while (clock.Now() < end) {
      host.RunFor(0.1);
      CloseTestAd(ads);
    }
  };
  long firstMinute = 0;
  long lastMinute = 0;
  const auto sample = [&] {
    const double now = clock.Now();
    if (now >= 60 && now < 120) firstMinute = std::max(firstMinute, ResidentKilobytes());
    if (now >= (minutes - 1) * 60) lastMinute = std::max(lastMinute, ResidentKilobytes());
  };
  auto tapWhenReady = [&](const std::string& path) {
    // Some steps wait for real work (the ad simulator's threads): frames run until a real deadline.
    const Platform::RealClock real;
    const double start = clock.Now();
    while (!ScreenPath::Active(scene, path) && (clock.Now() - start < 20 || real.Now() < 30)) {
      host.RunFrames(1);
      CloseTestAd(ads);
    }
    if (auto problem = ScreenPath::Tap(scene, path); !problem.empty()) {
      PrintAndEnd("failed=" + problem + " at " + std::to_string(clock.Now()) + " s\n", 1);
    }
    wait(0.6);
    sample();
  };
  // Scrolls the catalogue until an entry shows, as a finger would before tapping it.
  auto reveal = [&](const std::string& path) {
    while (!ScreenPath::Active(scene, "ModSelection/List")) host.RunFrames(1);
    auto* list = ScreenPath::Find(scene, "ModSelection/List")->GetComponent<Platform::UI::ScrollView>();
    auto* item = ScreenPath::Find(scene, path);
    if (!list || !item) PrintAndEnd("failed=no scrolling list or no " + path + "\n", 1);
    list->ScrollIntoView(*item->GetComponent<Platform::UI::RectTransform>());
    wait(0.6);
  };
  host.RunFor(1.0);  // the consent page shows
  tapWhenReady("Consent/Accept");
  tapWhenReady("Loading/Start");
  const char* languages[] = {"ru", "tr", "pt", "es", "id", "en"};
  for (int round = 0; clock.Now() < minutes * 60; ++round) {
    tapWhenReady("MainMenu/Header/Language");
    tapWhenReady(std::string("MainMenu/LanguageSelector/Choose_") + languages[round % 6]);
    tapWhenReady("MainMenu/Mods");
    // The first six entries: the last two lie below the catalogue's fold and are scrolled to first.
    const std::string description = "AppDescription" + std::to_string(round % 6 + 1);
    reveal("ModSelection/Item" + std::to_string(round % 6 + 1));
    tapWhenReady("ModSelection/Item" + std::to_string(round % 6 + 1));
    tapWhenReady(description + "/Header/Close");
    tapWhenReady("ModSelection/Header/Close");
    tapWhenReady("MainMenu/Instructions");
    tapWhenReady("Help/Header/Close");
  }
  PrintAndEnd(Line("rss_first_minute_kb", static_cast<double>(firstMinute)) +
              Line("rss_end_kb", static_cast<double>(lastMinute)) + Line("virtual_seconds", clock.Now()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto option = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
  // As the program does: a window's run first connects to the display, and every run that draws
  // opens the drawing libraries while it starts.
  const bool window = (option(0) == "first-frame" && option(1) == "window") || option(0) == "journey";
  std::optional<Platform::Host::DisplayConnection> display;
  if (window) display.emplace();
  if (window && !display->IsOpen()) return 1;
  std::optional<Platform::Render::RenderLibraryPreload> preload;
  if (option(0) == "first-frame" || option(0) == "journey" || option(0) == "long-run") preload.emplace();
  if (option(0) == "first-frame" && option(1) == "headless") return FirstFrameHeadless({LW_ASSETS_DIR, option(2), option(3)});
  if (option(0) == "first-frame" && option(1) == "window") return FirstFrameWindow({LW_ASSETS_DIR, option(2), option(3)});
  if (option(0) == "journey") return Journey({LW_ASSETS_DIR, option(1), option(2)});
  if (option(0) == "long-run") return LongRun({LW_ASSETS_DIR, option(1), option(2)}, std::stod(option(3)));
  std::fputs("usage: startup_probe first-frame headless|window DATA GAME | journey DATA GAME | long-run DATA GAME MINUTES\n",
             stderr);
  return 2;
}
