#include "scene/LoomwingScene.h"

#include <memory>

#include "ads/AdmobKeysInitializer.h"
#include "ads/AdsManager.h"
#include "core/AppCore.h"
#include "core/DontDestroyOnLoad.h"
#include "core/InstalledAddons.h"
#include "core/InternetHelper.h"
#include "core/SafeZoneFitter.h"
#include "core/SoundsManager.h"
#include "localization/LocalizationImmortal.h"
#include "localization/PossibleLanguages.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIObject.h"
#include "scene/Bootstrapper.h"
#include "scene/ScreenBuilder.h"
#include "services/PushInitializer.h"
#include "ui/framework/TweenController.h"
#include "ui/windows/WindowsManager.h"

namespace LoomwingMods::SceneSetup {
namespace {

// The managers; the one that knows what the game folder holds is handed back for the screens.
Core::InstalledAddons& BuildManagers(Platform::Scene& scene, const SceneSettings& settings) {
  auto& core = scene.CreateObject("AppCore").AddComponent<Core::AppCore>();
  for (auto& entry : settings.catalogue) core.modDescriptions.push_back(entry.description);
  auto& installed = scene.CreateObject(Core::InstalledAddons::kObjectName).AddComponent<Core::InstalledAddons>();
  installed.core = &core;
  core.installedAddons = &installed;

  auto& soundObject = scene.CreateObject("SoundsManager");
  soundObject.AddComponent<Platform::Audio::AudioSource>();
  auto& sounds = soundObject.AddComponent<SoundsManager>();
  sounds.clickClip = std::make_shared<Platform::Audio::AudioClip>("sounds/click.wav");
  soundObject.AddComponent<DontDestroyOnLoad>();

  auto& keys = scene.CreateObject("AdmobKeys").AddComponent<Utilities::AdmobKeysInitializer>();
  keys.configUrl = settings.configUrl;
  keys.defaultAppKeys = settings.defaultAppKeys;
  keys.isEnabled = settings.keysRefreshEnabled;

  auto& ads = scene.CreateObject("AdsManager").AddComponent<Ads::AdsManager>();
  ads.popupDelay = settings.popupDelay;
  ads.unityAdsId = settings.unityAdsId;
  ads.unityAdsTestMode = settings.unityAdsTestMode;

  scene.CreateObject("TweenController").AddComponent<TweenController>();

  auto& push = scene.CreateObject("PushInitializer").AddComponent<PushInitializer>();
  if (!settings.pushAppId.empty()) push.AppId = settings.pushAppId;

  auto& localization = scene.CreateObject("Localization");
  localization.AddComponent<LocalizationImmortal>();
  localization.AddComponent<Localization::PossibleLanguages>();

  if (!settings.connectivityHost.empty()) InternetHelper::SetConnectivityHost(settings.connectivityHost);
  scene.CreateObject("Bootstrapper").AddComponent<Bootstrapper>();
  return installed;
}

}  // namespace

void BuildScene(Platform::Scene& scene, const SceneSettings& settings) {
  auto& installed = BuildManagers(scene, settings);
  auto& windows = scene.CreateObject("WindowsManager").AddComponent<WindowsManager>();

  auto& canvasRect = Platform::UI::CreateUIObject(scene, "Canvas");
  canvasRect.Object().AddComponent<Platform::UI::Canvas>();
  auto& safeArea = Platform::UI::CreateUIObject(scene, "SafeArea", &canvasRect.Object());
  safeArea.Stretch();
  safeArea.Object().AddComponent<SafeZoneFitter>();
  ScreenBuilder(scene, settings, safeArea.Object(), installed).BuildAll(windows);

  scene.AddStartupHook(&Bootstrapper::ConfigureServices);
}

}  // namespace LoomwingMods::SceneSetup
