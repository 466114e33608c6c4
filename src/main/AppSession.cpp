#include "main/AppSession.h"

#include <fstream>
#include <sstream>

#include "install/MinecraftPlugin.h"
#include "platform/ads/Analytics.h"
#include "platform/ads/BehaviourProfile.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/host/AssetsRoot.h"
#include "platform/host/WindowHost.h"
#include "platform/localization/AppLanguages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "scene/LoomwingScene.h"
#include "scene/SceneValidator.h"
#include "ui/windows/WindowsManager.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::App {

AppSession::AppSession(SessionOptions options) : addonFile_(options.addonFile) { PrepareProcess(options); }

AppSession::~AppSession() { End(); }

void AppSession::PrepareProcess(const SessionOptions& options) {
  assetsRoot_ = options.assetsRoot.empty() ? std::filesystem::path(Platform::Host::AssetsRoot::Resolve(""))
                                           : options.assetsRoot;
  if (!options.dataFolder.empty()) Platform::DataFolder::SetOverride(options.dataFolder);
  Platform::Log::Info("Assets: " + assetsRoot_.string() + "; data: " + Platform::DataFolder::Path().string());

  settings_ = SceneSetup::SceneSettings::Load(assetsRoot_ / "scene.json");

  auto& localization = Platform::Localization::Localization::Instance();
  localization.LoadFolder(assetsRoot_ / "localization", Platform::Localization::AppLanguageNames());
  localization.RestoreLanguage();

  InstallerConfig installer;
  installer.packagedAssetsFolder = assetsRoot_;
  if (!options.gameFolder.empty()) installer.settings[InstallerConfig::kGameDirSetting] = options.gameFolder.string();
  MinecraftPlugin::Configure(installer);
}

std::string AppSession::SceneSettingsText() const {
  std::ifstream in(assetsRoot_ / "scene.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Platform::Scene& AppSession::CreateScene(Platform::IClock& clock) {
  scene_ = std::make_unique<Platform::Scene>(clock);
  scene_->AddStage(Platform::FramePhase::Network, network_);
  return *scene_;
}

void AppSession::StartAds(std::unique_ptr<Platform::Ads::IAdPresenter> presenter) {
  presenter_ = std::move(presenter);
  ads_ = std::make_unique<Platform::Ads::AdSimulator>(*scene_, *presenter_,
                                                      Platform::Ads::BehaviourProfile::ForRun(SceneSettingsText()));
}

void AppSession::BuildContent() {
  SceneSetup::BuildScene(*scene_, settings_);
  problems_ = SceneSetup::SceneValidator::Check(*scene_, settings_, assetsRoot_);
  if (!addonFile_.empty()) {
    if (auto* windows = scene_->FindComponent<WindowsManager>()) windows->OpenAddonFileAfterStart(addonFile_);
  }
}

void AppSession::OpenAddonFile(const std::filesystem::path& file) {
  if (!scene_) return;
  if (auto* windows = scene_->FindComponent<WindowsManager>()) windows->OpenAddonFile(file);
}

void AppSession::StartSoundOnceShown(Platform::Host::WindowHost& host) {
  host.AfterFirstPresent([root = assetsRoot_] {
    Platform::Audio::SetBackend(std::make_shared<Platform::Audio::SdlAudioBackend>(root));
  });
}

void AppSession::End() {
  ads_.reset();
  presenter_.reset();
  if (scene_) scene_->RemoveStage(network_);
  scene_.reset();
  Platform::PreferenceStore::SaveOnExit();
}

}  // namespace LoomwingMods::App
