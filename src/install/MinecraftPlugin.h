#pragma once
// The bridge to the add-on installer plugin, a Java library in the app's own process, and the
// staging of add-on files before they are installed. One bridge lives on its own scene object,
// "AddonInstaller", made on the first read of Instance().
//
// Staged files live in the persistent data folder under "addons/" with the packaged file's name.
// The automatic install stages a packaged add-on and hands it to the system file opener; the
// manual install stages it and hands it to the plugin's ApplyMod, whose report comes back through
// the callbacks given to SetCallbacks (on the main thread: see McPluginCallback.h). A download
// keeps its file in the same folder and applies it through the plugin.
//
// Guarantees: all operations run on the main thread. A staged or downloaded file is written
// whole or not at all. An add-on name that is not a plain file name is refused with an error line
// and nothing is written, opened or applied. A packaged file that cannot be read is never staged
// as an empty add-on; the manual install then reports the failure through the registered error
// action (so the saving popup closes), the automatic install logs it and opens nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "install/ImportPlan.h"
#include "install/InstallerConfig.h"
#include "install/McPluginCallback.h"
#include "platform/java/JavaObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"

class MinecraftPlugin : public Platform::Component {
 public:
  static constexpr const char* kObjectName = "AddonInstaller";
  static constexpr const char* kLastModNameKey = "lastModName";

  // Progress of a running download, 0..1, raised while it runs.
  Platform::Event<float> OnDownloadProgress;
  // Outcome of a download.
  Platform::Event<bool> OnDownloadCompleted;

  // Before the first use of the bridge (the Java VM's class path is fixed once it runs; calling
  // this later changes the activity's answers and the assets folder for bridges made afterwards).
  static void Configure(const InstallerConfig& config);
  static const InstallerConfig& Configuration();
  static void SetPackagedAssetsFolder(std::filesystem::path folder);

  // The bridge, made on first read; none once a bridge has been destroyed.
  static MinecraftPlugin* Instance();
  // Tests only: forgets the bridge and that one was destroyed, as in a fresh process.
  static void ResetForTests();

  // Registers a new callback with the plugin; its actions run on the main thread.
  void SetCallbacks(McPluginCallback::SuccessAction OnSuccess, McPluginCallback::ErrorAction OnError);
  bool CheckAppInstalled(const std::string& packageName);
  bool CheckMcpeInstalled();
  void OpenApp(const std::string& packageName);

  // Automatic install: stage the packaged add-on, then open the staged copy with the system opener.
  void AddModFromApp(const std::string& modName);
  // Manual install: stage the packaged add-on, then apply it through the plugin under saveFileName.
  void AddModFromAppManually(const std::string& modName, const std::string& saveFileName);
  // What importing the add-on file at path would do, without changing anything. The plugin is
  // asked off the main thread; onPlan runs on the main thread (through the main-thread
  // dispatcher) exactly once, with a refused plan when the plugin fails or answers nonsense.
  void InspectMod(const std::string& path, const std::string& saveFileName, std::function<void(const ImportPlan&)> onPlan);
  // Applies an add-on file of the user's (one opened with the app) as it is, under saveFileName;
  // the report comes through the callbacks, a call the plugin never got too.
  void ApplyFile(const std::string& path, const std::string& saveFileName);
  // Applies a staged copy at once, or downloads it from url first; the save name is empty.
  void AddModFromNetwork(const std::string& url, const std::string& modName);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CallAddModNative(const std::string& modName, const std::string& saveFileName);

  void MoveToPersistFolderInternal(const std::string& modName);
  void MoveModToPersistFolder(const std::string& modName);
  void CheckDirectory();
  // Our own failures that end a manual install, through the error action of the last callbacks.
  void ReportToCallbacks(const std::string& message);

  void DownloadMod(const std::string& url, const std::string& modName, std::function<void(bool)> onComplete);
  Platform::FrameTask FileDownloader(std::string url, std::string path, std::function<void(bool)> onComplete);
  void OnDownloadFinished(const std::string& modName, bool status);

  Platform::Java::JavaObject minecraftPlugin;
  std::string persistPath;
  std::string addonsPath;
  // The actions of the last SetCallbacks, for failures of ours that end a manual install.
  std::shared_ptr<McPluginCallback> lastCallbacks;

  static inline bool isDestroying = false;
  static inline Platform::Ref<MinecraftPlugin> instance;
};
