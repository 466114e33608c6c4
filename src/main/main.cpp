// loomwing-mods: the app in a phone-shaped window, an add-on file opened in it, the headless
// tour, or the subcommands for desktop players. `loomwing-mods --help` lists every option; the
// parser is main/CommandLine.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "main/AppSession.h"
#include "main/CommandLine.h"
#include "main/OneInstance.h"
#include "main/Tour.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/audio/AudioBackend.h"
#include "platform/host/DisplayConnection.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SampleScene.h"
#include "platform/host/WindowHost.h"
#include "platform/java/JavaVm.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/ProgramFiles.h"
#include "platform/prefs/UserFolders.h"
#include "platform/render/RenderLibraryPreload.h"
#include "platform/scene/Clock.h"
#include "platform/services/GameProcessProbe.h"

using namespace LoomwingMods::Install;

namespace {

using namespace LoomwingMods::App;
using Mode = ProgramRequest::Mode;

// The exit status of a run whose Java VM crashed (the VM itself aborts the process, 134, when it
// gets there first).
constexpr int kJavaVmFailed = 70;

SessionOptions SessionFor(const ProgramRequest& request) {
  const auto folders = Platform::UserFolders::Resolve(request.dataFolder, request.gameFolder);
  return SessionOptions{{}, folders.data, folders.game, request.file};
}

// The tour's output folder: --out; else out/tour, where ./run starts the build tree's program;
// else, for an installed program started from anywhere, tour/ in the app's data folder: never
// the current folder unless told.
std::filesystem::path TourFolder(const ProgramRequest& request) {
  if (!request.tourOut.empty()) return request.tourOut;
  if (!Platform::ProgramFiles::IsInstalled()) return "out/tour";
  return Platform::UserFolders::Resolve(request.dataFolder, request.gameFolder).data / "tour";
}

int RunTourMode(const ProgramRequest& request) {
  TourOptions options;
  options.outFolder = TourFolder(request);
  options.language = request.language;
  // Only folders given on purpose: the tour's own live in its output folder.
  options.dataFolder = request.dataFolder;
  options.gameFolder = request.gameFolder;
  TourResult result = RunTour(options);
  if (result.folderRefused) {
    std::cerr << "loomwing-mods: --out: " << result.failures.front() << "\n";
    return 2;
  }
  std::cout << "Tour: " << result.steps.size() << " steps, screenshots and summary in " << options.outFolder.string()
            << "\n";
  for (auto& folder : result.installedFolders) std::cout << "  installed " << folder << " in " << result.gameFolder.string() << "\n";
  for (auto& failure : result.failures) std::cout << "  problem: " << failure << "\n";
  return result.Ok() ? 0 : 1;
}

int RunHeadless(const ProgramRequest& request, OneInstance* instance) {
  Platform::VirtualClock clock;
  AppSession session(SessionFor(request));
  auto& scene = session.CreateScene(clock);
  Platform::Host::HeadlessHost host(scene, clock);
  session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
  session.BuildContent();
  if (instance) instance->Serve(session, nullptr);
  host.RunFor(request.headlessSeconds);
  if (instance) instance->StopServing();
  return 0;
}

// The platform's widgets on one small screen, in a real window.
int RunSample() {
  Platform::RealClock clock;
  Platform::Scene scene(clock);
  Platform::Host::WindowHost host(scene);
  if (!host.IsOpen()) return 1;
  Platform::Host::SampleScene sample(scene);
  return host.Run();
}

int RunWindow(const ProgramRequest& request, OneInstance* instance) {
  Platform::RealClock clock;
  AppSession session(SessionFor(request));
  auto& scene = session.CreateScene(clock);
  int exitCode = 0;
  {
    Platform::Host::WindowHost host(scene);
    if (!host.IsOpen()) {
      std::cerr << "loomwing-mods: no window could be opened\n";
      session.End();
      return 1;
    }
    session.StartSoundOnceShown(host);
    session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
    session.BuildContent();
    if (instance) instance->Serve(session, &host);
    exitCode = host.Run();
    if (instance) instance->StopServing();
    session.End();
  }
  Platform::Audio::SetBackend(nullptr);
  return exitCode;
}

// A command that changes the game folder does not run under the game: the game writes its world
// files again when it exits, undoing or spoiling the change.
bool RefusedWhileTheGameRuns(const ProgramRequest& request, const std::filesystem::path& gameFolder) {
  if (!request.subcommand->changesGameFolder || request.gameRunningOk) return false;
  const auto game = Platform::GameProcesses::Current().RunningOn(gameFolder);
  if (!game) return false;
  std::cerr << "loomwing-mods " << request.subcommand->name << ": the game is running on " << gameFolder.string() << " ("
            << game->program << ", process " << game->pid
            << "): close it first, as it writes its world files again when it exits; --game-running-ok goes on "
               "anyway\n";
  return true;
}

int RunSubcommand(const ProgramRequest& request) {
  // A command that works through the installer plugin needs a Java runtime; without one, one line
  // says so.
  if (const auto missing = request.subcommand->usesPlugin ? Platform::Java::JavaVm::MissingRuntime() : "";
      !missing.empty()) {
    std::cerr << "loomwing-mods " << request.subcommand->name << ": " << missing << "\n";
    return 1;
  }
  const auto folders = Platform::UserFolders::Resolve(request.dataFolder, request.gameFolder);
  if (RefusedWhileTheGameRuns(request, folders.game)) return 1;
  Platform::DataFolder::SetOverride(folders.data);
  CommandInput input{request.operands, folders.game, folders.data, std::cout, std::cerr};
  input.world = request.world;
  input.fromWorlds = request.fromWorlds;
  input.force = request.force;
  input.json = request.json;
  input.check = request.check;
  input.terminal = isatty(STDOUT_FILENO) == 1;
  return request.subcommand->run(input);
}

// The window's class (X11 WM_CLASS, Wayland app id) is the desktop entry's id, so docks match
// the window to the entry and its icon (StartupWMClass says the same). SDL reads it from the
// environment when its video starts; a class the user set stays.
void NameTheWindowClass() {
  constexpr const char* kWindowClass = "com.loomwing.mods";
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
}

bool IsWindowMode(Mode mode) { return mode == Mode::Window || mode == Mode::Sample || mode == Mode::OpenFile; }

// The data folder whose preferences the run keeps, which it must have to itself; none for a run
// that keeps none there (the sample, a command, a tour in its own folders).
std::optional<std::filesystem::path> KeptDataFolder(const ProgramRequest& request, bool windowRun) {
  switch (request.mode) {
    case Mode::Window:
    case Mode::OpenFile:
    case Mode::Headless:
      break;
    case Mode::Auto:
    case Mode::Tour:
      if (!windowRun && request.dataFolder.empty()) return std::nullopt;
      break;
    case Mode::Sample:
    case Mode::Subcommand:
      return std::nullopt;
  }
  return Platform::UserFolders::Resolve(request.dataFolder, request.gameFolder).data;
}

// Ends the run so that its status is true: exiting while the Java VM is being made crashes it, so
// a start under way is waited for (bounded), and a VM that has crashed is never a success.
int EndOfRun(int exitCode) {
  constexpr auto kLongestStart = std::chrono::seconds(10);
  const bool settled = Platform::Java::JavaVm::AwaitStartBeforeExit(kLongestStart);
  if (const auto report = Platform::Java::JavaVm::FatalErrorReport(); !report.empty()) {
    std::cerr << "loomwing-mods: the Java VM failed; its report is " << report.string() << "\n";
    std::fflush(nullptr);
    std::_Exit(kJavaVmFailed);
  }
  if (!settled) {
    // Tearing the process down under a VM still being made would crash it; end it at once.
    std::cerr << "loomwing-mods: the Java VM was still starting after " << kLongestStart.count()
              << " s; ending without it\n";
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
  return exitCode;
}

// What was printed reached standard output, or the run fails: a script reading a full disk or a
// closed pipe must not take an empty answer for a whole one.
int WithOutputWritten(int exitCode) {
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
  std::cerr << "loomwing-mods: standard output could not be written (" << std::strerror(errno) << ")\n";
  return 1;
}

int Run(int argc, char** argv) {
  auto parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
  if (!parsed.request) return parsed.exitCode;
  const ProgramRequest& request = *parsed.request;
  // A subcommand's answer is what it prints; its log shows only what went wrong.
  CommandLine::ApplyLogLevel(request, request.mode == Mode::Subcommand ? Platform::Log::Level::Warning
                                                                       : Platform::Log::Level::Info);
  // Held until the window is gone, so that the window uses the connection the check made.
  std::optional<Platform::Host::DisplayConnection> display;
  if (IsWindowMode(request.mode) || request.mode == Mode::Auto) {
    NameTheWindowClass();
    display.emplace();
  }
  if (IsWindowMode(request.mode) && !display->IsOpen()) {
    std::cerr << "loomwing-mods: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY reaches one); "
                 "--tour and --headless need none\n";
    return 1;
  }
  const bool windowRun = IsWindowMode(request.mode) || (request.mode == Mode::Auto && display->IsOpen());
  std::optional<OneInstance> instance;
  if (const auto folder = KeptDataFolder(request, windowRun)) {
    instance.emplace(*folder, windowRun, request.file, std::cout, std::cerr);
    if (instance->GetRole() == OneInstance::Role::Ended) return instance->ExitCode();
  }
  OneInstance* serving = instance ? &*instance : nullptr;
  // Every run but a subcommand draws or measures text: SDL2 and its font and picture libraries
  // open while it starts.
  std::optional<Platform::Render::RenderLibraryPreload> preload;
  if (request.mode != Mode::Subcommand) preload.emplace();
  // The tour takes no requests: a later start is told at once that it does not answer.
  const bool takesRequests = windowRun || request.mode == Mode::Headless;
  if (serving && !takesRequests) serving->StopServing();
  switch (request.mode) {
    case Mode::Tour: return RunTourMode(request);
    case Mode::Headless: return RunHeadless(request, serving);
    case Mode::Window: return RunWindow(request, serving);
    case Mode::OpenFile: return RunWindow(request, serving);
    case Mode::Sample: return RunSample();
    case Mode::Subcommand: return RunSubcommand(request);
    case Mode::Auto:
      if (display->IsOpen()) return RunWindow(request, serving);
      std::cout << "No display found; running the headless tour instead (screenshots in " << TourFolder(request).string()
                << ").\n";
      return RunTourMode(request);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return EndOfRun(WithOutputWritten(Run(argc, argv))); }
