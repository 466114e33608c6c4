#pragma once
// One run of the app: the process-wide set-up every way of running shares (data folder,
// languages, installer plugin, sound, opener), then the scene with its ad networks, in a real
// window or headless in virtual time. Objects are declared so that the ad simulator and the
// hosts go before the scene.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSimulator.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/net/NetworkStage.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Scene.h"
#include "scene/SceneSettings.h"

namespace Platform::Host {
class WindowHost;
}

namespace LoomwingMods::App {

struct SessionOptions {
  std::filesystem::path assetsRoot;  // empty: beside the program (or $LOOMWING_ASSETS)
  std::filesystem::path dataFolder;  // empty: the usual persistent data folder
  std::filesystem::path gameFolder;  // empty: the folder Platform::UserFolders decides
  std::filesystem::path addonFile;   // an add-on file to open once the start is over; empty: none
};

class AppSession {
 public:
  explicit AppSession(SessionOptions options);
  ~AppSession();

  const std::filesystem::path& AssetsRoot() const { return assetsRoot_; }
  const SceneSetup::SceneSettings& Settings() const { return settings_; }
  std::string SceneSettingsText() const;

  // In this order: the scene on `clock` (with its network step), the ad networks shown by
  // `presenter` (which may need the scene), then the scene's content. A host that draws
  // should exist before the content, so labels measure their real text.
  Platform::Scene& CreateScene(Platform::IClock& clock);
  void StartAds(std::unique_ptr<Platform::Ads::IAdPresenter> presenter);
  void BuildContent();
  // In a window: sound (SDL's audio device, opened on a thread of its own) starts once `host`
  // has put the first picture on the screen: opening it beside the window's start slowed that;
  // no sound is asked for before the first tap.
  void StartSoundOnceShown(Platform::Host::WindowHost& host);

  // An add-on file handed to the running app: its screen, now or once the start is over.
  void OpenAddonFile(const std::filesystem::path& file);
  Platform::Scene& Scene() { return *scene_; }
  // What the scene's own check found wrong (also logged); empty for a sound scene.
  const std::vector<std::string>& Problems() const { return problems_; }
  // Ends the run in order: ads, then the scene, then the preferences are saved.
  void End();

 private:
  void PrepareProcess(const SessionOptions& options);

  std::filesystem::path addonFile_;

  std::filesystem::path assetsRoot_;
  SceneSetup::SceneSettings settings_;
  std::unique_ptr<Platform::Scene> scene_;
  Platform::NetworkStage network_;
  std::unique_ptr<Platform::Ads::IAdPresenter> presenter_;
  std::unique_ptr<Platform::Ads::AdSimulator> ads_;
  std::vector<std::string> problems_;
};

}  // namespace LoomwingMods::App
