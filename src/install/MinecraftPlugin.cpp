// The bridge half of MinecraftPlugin: configuration, the one instance, the plugin's Java calls.
// Staging and download are in MinecraftPluginStaging.cpp.
#include "install/MinecraftPlugin.h"

#include <algorithm>
#include <memory>

#include "install/PluginInspection.h"
#include "install/PluginNames.h"
#include "install/InstallerUnreachable.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/UserFolders.h"
#include "platform/scene/Scene.h"

using namespace LoomwingMods::Install;

namespace {

using namespace Platform::Java;

InstallerConfig& CurrentConfig() {
  static InstallerConfig config;
  return config;
}

void ConfigureJavaVm(const std::vector<std::string>& classPath) {
  if (JavaVm::ConfigureIfNotStarted(JavaVmOptions{classPath, {}})) return;
  const auto running = JavaVm::ClassPath();
  for (const auto& entry : classPath) {
    if (std::find(running.begin(), running.end(), entry) == running.end()) {
      Platform::Log::Warning("MinecraftPlugin: the Java VM is already running; not on its class path: " + entry);
    }
  }
}

// Drops the bridge's hold on the activity however the creation hook ends.
class ActivityRelease {
 public:
  explicit ActivityRelease(JavaObject& activity) : activity_(activity) {}
  ~ActivityRelease() {
    activity_.Reset();
    Activity::Release();
  }
  ActivityRelease(const ActivityRelease&) = delete;
  ActivityRelease& operator=(const ActivityRelease&) = delete;

 private:
  JavaObject& activity_;
};

}  // namespace

void MinecraftPlugin::Configure(const InstallerConfig& config) {
  CurrentConfig() = config;
  // The plugin is always told the game folder, so it never decides one of its own.
  auto& gameDir = CurrentConfig().settings[InstallerConfig::kGameDirSetting];
  if (gameDir.empty()) gameDir = Platform::UserFolders::Resolve().game.string();
  ConfigureJavaVm(config.classPath);
  const std::filesystem::path filesDir = config.dataFolder.empty() ? Platform::DataFolder::Path() : config.dataFolder;
  Activity::Configure(config.packageId, filesDir.string(), CurrentConfig().settings);
  // The next activity made answers with these values.
  Activity::Release();
}

const InstallerConfig& MinecraftPlugin::Configuration() { return CurrentConfig(); }

void MinecraftPlugin::SetPackagedAssetsFolder(std::filesystem::path folder) {
  CurrentConfig().packagedAssetsFolder = std::move(folder);
}

MinecraftPlugin* MinecraftPlugin::Instance() {
  if (!instance && !isDestroying) {
    Platform::Scene* scene = Platform::Scene::Current();
    LW_CHECK(scene != nullptr, "MinecraftPlugin::Instance needs a running scene");
    instance = &scene->CreateObject(kObjectName).AddComponent<MinecraftPlugin>();
    if (instance->connected) RunWaitingActions();
  }
  return instance.Get();
}

MinecraftPlugin* MinecraftPlugin::Existing() { return instance.Get(); }

void MinecraftPlugin::WhenReady(std::function<void()> action) {
  if (instance && instance->connected) {
    action();
    return;
  }
  waitingActions.push_back(std::move(action));
  // The first proxy of the callback interface makes its proxy class, the costliest first use.
  JavaVm::StartInBackground(
      [] {
        JavaVm::Preload(LoomwingMods::Install::kPluginClass);
        JavaProxy::Create(LoomwingMods::Install::kCallbackInterface, [](const std::string&, const std::vector<std::string>&) {});
      },
      [] { ConnectAndRunWaiting(); });
}

void MinecraftPlugin::ConnectAndRunWaiting() {
  MinecraftPlugin* bridge = Instance();
  if (bridge == nullptr) return RunWaitingActions();
  try {
    bridge->EnsureConnected();
  } catch (const std::exception& error) {
    // What waited still runs: each plugin call it makes reports the same failure to its caller.
    Platform::Log::Error(std::string("MinecraftPlugin: the add-on installer could not be reached: ") + error.what());
    RunWaitingActions();
  }
}

void MinecraftPlugin::EnsureConnected() {
  if (connected) return;
  Connect();
  RunWaitingActions();
}

void MinecraftPlugin::WhenConnected(std::function<void()> work) {
  if (connected) return work();
  WhenReady(std::move(work));
}

void MinecraftPlugin::RunWaitingActions() {
  std::vector<std::function<void()>> actions;
  actions.swap(waitingActions);
  for (auto& action : actions) action();
}
std::filesystem::path MinecraftPlugin::GameFolder() {
  const auto& settings = Configuration().settings;
  const auto setting = settings.find(InstallerConfig::kGameDirSetting);
  return Platform::UserFolders::Resolve({}, setting == settings.end() ? std::string() : setting->second).game;
}

void MinecraftPlugin::ResetForTests() {
  isDestroying = false;
  instance.Reset();
  waitingActions.clear();
}

// The Java side is reached when the VM runs: at once when it runs already, else once a screen
// that needs the plugin has started it (WhenReady), so a run that never installs never starts it.
void MinecraftPlugin::OnCreate() {
  persistPath = Platform::DataFolder::Path().string();
  addonsPath = persistPath + "/addons/";
  if (JavaVm::IsStarted()) Connect();
}

void MinecraftPlugin::Connect() {
  JavaObject activity;
  ActivityRelease release(activity);
  activity = Activity::Current();
  minecraftPlugin = JavaObject::New(LoomwingMods::Install::kPluginClass);
  CallStaticVoid(minecraftPlugin, "Init", activity);
  connected = true;
  if (callbacksPending) RegisterCallbacks();
}

void MinecraftPlugin::OnDestroy() { isDestroying = true; }

void MinecraftPlugin::SetCallbacks(McPluginCallback::SuccessAction OnSuccess, McPluginCallback::ErrorAction OnError,
                                   McPluginCallback::ProgressAction OnProgress) {
  auto callback = McPluginCallback::Create();
  callback->OnOperationSuccess = std::move(OnSuccess);
  callback->OnOperationError = std::move(OnError);
  callback->OnOperationProgress = std::move(OnProgress);
  // Kept before the plugin is asked: should it not take them (its jar missing, the Java VM not
  // running), our own failures still reach these actions, and a manual install reports that at
  // once instead of waiting for a report that cannot come.
  lastCallbacks = callback;
  if (!connected) {
    // Handed to the plugin as the bridge connects.
    callbacksPending = true;
    registrationError.reset();
    return;
  }
  RegisterCallbacks();
}

void MinecraftPlugin::RegisterCallbacks() {
  callbacksPending = false;
  registrationError = "the installer plugin did not take the callbacks";
  try {
    const JavaObject proxy = lastCallbacks->ToJava();
    CallStaticVoid(minecraftPlugin, "SetCallbacks", Typed{proxy, LoomwingMods::Install::kCallbackInterface});
  } catch (const std::exception& error) {
    registrationError = std::string("the installer plugin could not be registered: ") + error.what();
    throw;
  }
  registrationError.reset();
}

void MinecraftPlugin::CallAddModNative(const std::string& modName, const std::string& saveFileName) {
  EnsureConnected();
  const std::string authority = CurrentConfig().packageId + LoomwingMods::Install::kProviderSuffix;
  CallStaticVoid(minecraftPlugin, "ApplyMod", addonsPath + modName, saveFileName, authority);
}

void MinecraftPlugin::ApplyFile(const std::string& path, const std::string& saveFileName) {
  const std::string authority = CurrentConfig().packageId + LoomwingMods::Install::kProviderSuffix;
  try {
    EnsureConnected();
    CallStaticVoid(minecraftPlugin, "ApplyMod", path, saveFileName, authority);
  } catch (const std::exception& error) {
    ReportToCallbacks(LoomwingMods::Install::InstallerUnreachable("installer_unavailable", error.what()));
  }
}

bool MinecraftPlugin::CheckAppInstalled(const std::string& packageName) {
  EnsureConnected();
  return CallStaticBool(minecraftPlugin, "IsAppInstalled", packageName);
}

bool MinecraftPlugin::CheckMcpeInstalled() {
  EnsureConnected();
  return CallStaticBool(minecraftPlugin, "IsMcpeInstalled");
}

void MinecraftPlugin::OpenApp(const std::string& packageName) {
  EnsureConnected();
  CallStaticVoid(minecraftPlugin, "OpenAppByName", packageName);
}

void MinecraftPlugin::CheckMod(const std::string& path, std::function<void(const AddonCheckReport&)> onReport) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), path, onReport = std::move(onReport)]() mutable {
    if (self) self->questions.Ask<AddonCheckReport>([path] { return CheckWithPlugin(path); }, std::move(onReport));
  });
}

void MinecraftPlugin::InspectMod(const std::string& path, const std::string& saveFileName,
                                 std::function<void(const ImportPlan&)> onPlan) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), path, saveFileName, onPlan = std::move(onPlan)]() mutable {
    if (self) self->questions.Ask<ImportPlan>([path, saveFileName] { return InspectWithPlugin(path, saveFileName); },
                                    std::move(onPlan));
  });
}
