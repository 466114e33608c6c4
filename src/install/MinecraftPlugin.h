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
#include <optional>
#include <string>
#include <vector>

#include "install/AddonCheckReport.h"
#include "install/GameFolderAnswer.h"
#include "install/ImportPlan.h"
#include "install/InstallerConfig.h"
#include "install/McPluginCallback.h"
#include "install/PluginQuestions.h"
#include "install/Refusal.h"
#include "platform/java/JavaObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"

class MinecraftPlugin : public Platform::Component {
 public:
  // The installer's answers and settings, by their short names.
  using AddonCheckReport = LoomwingMods::Install::AddonCheckReport;
  using GameFolderAnswer = LoomwingMods::Install::GameFolderAnswer;
  using ImportPlan = LoomwingMods::Install::ImportPlan;
  using InstallerConfig = LoomwingMods::Install::InstallerConfig;
  using Refusal = LoomwingMods::Install::Refusal;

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

  // The bridge, made on first read; none once a bridge has been destroyed. Made while no Java VM
  // runs, it is not connected to the plugin yet: nothing starts the VM but a use of the plugin.
  static MinecraftPlugin* Instance();
  // The bridge when it has been made already, else none; never starts the Java VM.
  static MinecraftPlugin* Existing();
  // Runs `action` on the main thread once the bridge is connected to the plugin without a frame
  // waiting for the Java VM: the VM is started off the main thread first (this is what starts it,
  // for the first screen that needs the plugin), then the bridge is made if need be and connected
  // through the main-thread dispatcher; also when the VM failed, whose failure every plugin call
  // then reports. Actions still waiting when the bridge connects early (an install asked for
  // before the VM was ready) run as it connects, in the order given, before the caller uses it.
  static void WhenReady(std::function<void()> action);
  // Whether the bridge has reached the plugin: the Java VM runs and the plugin object was made
  // and told Init.
  bool IsConnected() const { return connected; }
  // Tests only: forgets the bridge and that one was destroyed, as in a fresh process.
  static void ResetForTests();

  // Registers a new callback with the plugin; its actions run on the main thread. Throws when
  // the plugin does not take it; the actions then still receive the bridge's own failures. On a
  // bridge not connected yet, the plugin is given it once the bridge connects.
  void SetCallbacks(McPluginCallback::SuccessAction OnSuccess, McPluginCallback::ErrorAction OnError,
                    McPluginCallback::ProgressAction OnProgress = nullptr);
  bool CheckAppInstalled(const std::string& packageName);
  bool CheckMcpeInstalled();
  void OpenApp(const std::string& packageName);

  // Why an automatic install did not reach the game, on the main thread.
  using FailureAction = std::function<void(const Refusal& refusal)>;

  // Automatic install: stage the packaged add-on, then open the staged copy with the system
  // opener. A staging error or the opener's failure reaches `onFailed` (when given).
  void AddModFromApp(const std::string& modName, FailureAction onFailed = nullptr);
  // Manual install: stage the packaged add-on, then apply it through the plugin under saveFileName.
  // A game folder that does not exist is reported through the error action, and nothing is
  // written: the game is not there to install into.
  void AddModFromAppManually(const std::string& modName, const std::string& saveFileName);
  // What importing the add-on file at path would do, without changing anything. The plugin is
  // asked off the main thread; onPlan runs on the main thread (through the main-thread
  // dispatcher) exactly once, with a refused plan when the plugin fails or answers nonsense.
  void InspectMod(const std::string& path, const std::string& saveFileName, std::function<void(const ImportPlan&)> onPlan);
  // The game folder's packs and worlds, and changes to them, through the plugin. Each asks the
  // plugin off the main thread and runs onAnswer on the main thread (through the main-thread
  // dispatcher) exactly once, with a refusal when the plugin fails or answers nonsense. Changes
  // are all or nothing. Packs are named by uuid or by folder ("behavior_packs/NAME"). Turning
  // packs on turns on what they depend on too; turning off or removing what installed packs or
  // worlds need is refused (naming them: GameFolderAnswer::neededBy, onIn) unless forced.
  using GameFolderReply = std::function<void(const GameFolderAnswer&)>;
  void ListPacks(GameFolderReply onAnswer);
  void ListWorlds(GameFolderReply onAnswer);
  void EnablePacks(const std::string& world, std::vector<std::string> packs, GameFolderReply onAnswer);
  void DisablePacks(const std::string& world, std::vector<std::string> packs, bool force, GameFolderReply onAnswer);
  void RemovePacks(std::vector<std::string> packs, bool alsoFromWorlds, bool force, GameFolderReply onAnswer);
  // The game folder's history of changes (GameFolderAnswer::changes, newest first), and undoing
  // change `id` of it ("" for the newest one not undone): what it replaced or removed back in place.
  void History(GameFolderReply onAnswer);
  void Undo(const std::string& id, bool force, GameFolderReply onAnswer);
  // What the game would find broken in the add-on file at path, against the installed game's own
  // packs or the bundled index (AddonCheckReport); changes nothing. Answered as the others are.
  void CheckMod(const std::string& path, std::function<void(const AddonCheckReport&)> onReport);
  // The game's com.mojang folder the plugin installs into.
  static std::filesystem::path GameFolder();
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

  // The plugin object made and told Init, and callbacks given before handed over; throws as the
  // creation hook would. Starts the Java VM on this thread when it does not run yet.
  void Connect();
  // Connect when not connected, then runs what waited for it.
  void EnsureConnected();
  // `work` at once when connected, else once WhenReady has connected the bridge.
  void WhenConnected(std::function<void()> work);
  void RegisterCallbacks();
  static void ConnectAndRunWaiting();

  void MoveToPersistFolderInternal(const std::string& modName);
  void MoveModToPersistFolder(const std::string& modName);
  void CheckDirectory();
  // Our own failures that end a manual install, through the error action of the last callbacks,
  // in the plugin's report form.
  void ReportToCallbacks(const Refusal& refusal);

  void DownloadMod(const std::string& url, const std::string& modName, std::function<void(bool)> onComplete);
  Platform::FrameTask FileDownloader(std::string url, std::string path, std::function<void(bool)> onComplete);
  void OnDownloadFinished(const std::string& modName, bool status);

  Platform::Java::JavaObject minecraftPlugin;
  std::string persistPath;
  std::string addonsPath;
  // The actions of the last SetCallbacks, for failures of ours that end a manual install, and
  // why the plugin did not take them, if it did not.
  std::shared_ptr<McPluginCallback> lastCallbacks;
  std::optional<std::string> registrationError;
  bool connected = false;
  bool callbacksPending = false;
  // Last, so that it goes first: the question being asked ends before the rest of the bridge.
  LoomwingMods::Install::PluginQuestions questions;

  static void RunWaitingActions();

  static inline std::vector<std::function<void()>> waitingActions;
  static inline bool isDestroying = false;
  static inline Platform::Ref<MinecraftPlugin> instance;
};
