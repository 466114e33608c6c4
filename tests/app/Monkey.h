#pragma once
// The monkey: random input to the real scene in virtual time. Each round starts a session with
// ad networks that behave by a randomly drawn profile (fill and failure rates, reward timing,
// latencies), reaches the main menu, and runs episodes of random events: taps on widgets and on
// any point of the screen, back presses, drags, language changes, waits, both kinds of install.
// After every event no error may have been logged and no check may have failed; at the end of
// every episode the back key must lead to the main menu within a few presses, and the
// renderer's caches and the scene's object count must stay bounded. The same seed gives the same
// events (the installer plugin's own thread may still end an import a frame sooner or later).
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace LoomwingMods::App {
class AppSession;
}
namespace Platform {
class LogCapture;
class RecordingOpener;
class Scene;
class VirtualClock;
namespace Host {
class HeadlessHost;
}
namespace Ads {
class WindowAdPresenter;
}
}  // namespace Platform

namespace Testing {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t events = 2000;
  double wallSeconds = 0;  // > 0: also stop at the first episode boundary after this much real time
  std::filesystem::path folder;  // data and game folders of the run
  std::filesystem::path assetsRoot;
  int eventsPerEpisode = 60;
  int episodesPerRound = 8;
};

struct MonkeyResult {
  std::uint64_t events = 0;
  std::uint64_t episodes = 0;
  std::uint64_t rounds = 0;
  std::size_t largestCache = 0;
  std::size_t largestObjectCount = 0;
  // Empty when every check held; else what broke, the seed and the last events.
  std::string failure;
};

class Monkey {
 public:
  explicit Monkey(MonkeyOptions options);
  ~Monkey();
  MonkeyResult Run();

 private:
  void StartRound();
  void EndRound();
  bool ReachMainMenu();
  void RunEpisode();
  void RandomEvent();
  void TapRandomWidget();
  void TapRandomPoint();
  void Install();
  void ChangeLanguage();
  void Drag();
  void CheckAfterEvent();
  void CheckEpisodeEnd();
  void SettleFullScreenAd();
  void WaitForPluginReport();
  void Fail(const std::string& what);
  std::string Describe(const std::string& what) const;
  void Note(std::string event);

  bool Active(const std::string& screen) const;
  std::vector<std::string> OpenScreens() const;
  std::string DescribeScreens() const;
  std::size_t ObjectCount() const;
  std::string DrawProfile();

  MonkeyOptions options_;
  MonkeyResult result_;
  std::mt19937_64 random_;
  std::deque<std::string> lastEvents_;
  std::unique_ptr<Platform::VirtualClock> clock_;
  std::unique_ptr<LoomwingMods::App::AppSession> session_;
  std::unique_ptr<Platform::Host::HeadlessHost> host_;
  Platform::Ads::WindowAdPresenter* presenter_ = nullptr;
  std::shared_ptr<Platform::RecordingOpener> opener_;
  std::unique_ptr<Platform::LogCapture> log_;
  std::vector<std::string> checkFailures_;
  bool failed_ = false;
};

}  // namespace Testing
