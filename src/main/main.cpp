// loomwing-mods: the app in a phone-shaped window, the headless tour, or the command-line
// import for desktop players.
//
//   loomwing-mods                       the window (the tour when there is no display)
//   loomwing-mods --tour [--out DIR] [--language NAME]
//                                       the whole journey headless, screenshots in DIR
//   loomwing-mods --headless [SECONDS]  start the scene headless and print the log
//   loomwing-mods --sample              the platform's widgets on one small screen, in a window
//   loomwing-mods import FILE [--game-dir DIR]
//   loomwing-mods inspect FILE [--game-dir DIR]
//   loomwing-mods list | worlds | remove UUID|FOLDER... | enable FILE|UUID... --world NAME
// Common options: --data-dir DIR (persistent data), --game-dir DIR (the game's com.mojang).
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "install/GameFolderCommands.h"
#include "install/ImportCommand.h"
#include "main/AppSession.h"
#include "main/Tour.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/host/Display.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SampleScene.h"
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/scene/Clock.h"

namespace {

using namespace LoomwingMods::App;

struct Arguments {
  enum class Mode { Auto, Window, Tour, Headless, Sample } mode = Mode::Auto;
  double headlessSeconds = 8.0;
  SessionOptions session;
  std::filesystem::path tourOut = "out/tour";
  std::string tourLanguage = "English";
  bool ok = true;
};

void PrintUsage() {
  std::cout << "usage: loomwing-mods [--window | --tour [--out DIR] [--language NAME] | --headless [SECONDS] | --sample]\n"
               "                     [--data-dir DIR] [--game-dir DIR]\n"
               "       loomwing-mods import FILE [--game-dir DIR]\n"
               "       loomwing-mods inspect FILE [--game-dir DIR]\n"
               "       loomwing-mods list | worlds [--game-dir DIR]\n"
               "       loomwing-mods remove UUID|FOLDER... [--from-worlds] [--game-dir DIR]\n"
               "       loomwing-mods enable FILE|UUID|FOLDER... --world NAME [--game-dir DIR]\n";
}

Arguments Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : (args.ok = false, std::string()); };
    if (word == "--window") {
      args.mode = Arguments::Mode::Window;
    } else if (word == "--sample") {
      args.mode = Arguments::Mode::Sample;
    } else if (word == "--tour") {
      args.mode = Arguments::Mode::Tour;
    } else if (word == "--headless") {
      args.mode = Arguments::Mode::Headless;
      if (i + 1 < argc && argv[i + 1][0] != '-') args.headlessSeconds = std::stod(argv[++i]);
    } else if (word == "--language") {
      args.tourLanguage = next();
    } else if (word == "--out") {
      args.tourOut = next();
    } else if (word == "--data-dir") {
      args.session.dataFolder = next();
    } else if (word == "--game-dir") {
      args.session.gameFolder = next();
    } else {
      args.ok = false;
    }
  }
  return args;
}

int RunTourMode(const Arguments& args) {
  TourOptions options;
  options.outFolder = args.tourOut;
  options.assetsRoot = args.session.assetsRoot;
  options.language = args.tourLanguage;
  TourResult result = RunTour(options);
  std::cout << "Tour: " << result.steps.size() << " steps, screenshots and summary in " << options.outFolder.string()
            << "\n";
  for (auto& folder : result.installedFolders) std::cout << "  installed " << folder << " in " << result.gameFolder.string() << "\n";
  for (auto& failure : result.failures) std::cout << "  problem: " << failure << "\n";
  return result.Ok() ? 0 : 1;
}

int RunHeadless(const Arguments& args) {
  Platform::VirtualClock clock;
  AppSession session(args.session);
  auto& scene = session.CreateScene(clock);
  Platform::Host::HeadlessHost host(scene, clock);
  session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
  session.BuildContent();
  host.RunFor(args.headlessSeconds);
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

int RunWindow(const Arguments& args) {
  Platform::RealClock clock;
  AppSession session(args.session);
  auto& scene = session.CreateScene(clock);
  int exitCode = 0;
  {
    Platform::Host::WindowHost host(scene);
    if (!host.IsOpen()) {
      std::cout << "No window could be opened; running the tour instead.\n";
      session.End();
      return RunTourMode(args);
    }
    Platform::Audio::SetBackend(std::make_shared<Platform::Audio::SdlMixerBackend>(session.AssetsRoot()));
    session.StartAds(std::make_unique<Platform::Ads::WindowAdPresenter>(scene));
    session.BuildContent();
    exitCode = host.Run();
    session.End();
  }
  Platform::Audio::SetBackend(nullptr);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "import") == 0) return RunImportCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "inspect") == 0) return RunInspectCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "list") == 0) return RunListCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "worlds") == 0) return RunWorldsCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "remove") == 0) return RunRemoveCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "enable") == 0) return RunEnableCommand(argc, argv);
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage();
    return 0;
  }
  Arguments args = Parse(argc, argv);
  if (!args.ok) {
    PrintUsage();
    return 2;
  }
  switch (args.mode) {
    case Arguments::Mode::Tour: return RunTourMode(args);
    case Arguments::Mode::Headless: return RunHeadless(args);
    case Arguments::Mode::Window: return RunWindow(args);
    case Arguments::Mode::Sample: return RunSample();
    case Arguments::Mode::Auto:
      if (Platform::Host::DisplayAvailable()) return RunWindow(args);
      std::cout << "No display found; running the headless tour instead (screenshots in " << args.tourOut.string()
                << ").\n";
      return RunTourMode(args);
  }
  return 0;
}
