#pragma once
// What the game folder holds of each catalogue add-on: not installed, installed (which version),
// an older version (an update is available) or a newer one than the catalogue's; and what the
// packaged add-on itself holds (AddonFacts). Both come from one plan of importing the packaged
// file, asked of the installer plugin off the main thread. The scene makes one, on an object of
// its own ("InstalledAddons"), and hands it to what shows or needs the states. Main thread only:
// answers arrive through the main-thread dispatcher and raise OnStateChanged(id).
#include <string>
#include <vector>

#include "core/AddonFacts.h"
#include "install/GameFolderAnswer.h"
#include "install/ImportPlan.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class MinecraftPlugin;

namespace LoomwingMods::Core {

class AppCore;

// NewerInstalled: the game folder holds a newer version than the catalogue's, which the installer
// refuses to put over it; the add-on is installed all the same.
enum class AddonStatus { Unknown, NotInstalled, Installed, UpdateAvailable, NewerInstalled };

struct AddonState {
  AddonStatus status = AddonStatus::Unknown;
  std::string installedVersion;  // Installed, UpdateAvailable and NewerInstalled
  std::string availableVersion;  // UpdateAvailable: the catalogue file's version
  std::vector<std::string> packUuids;  // the behavior and resource packs the add-on holds
  // Whether the plugin has answered (or cannot be asked): until then nothing is known.
  bool answered = false;
  // What the packaged file holds; not Known() when answered but unreadable.
  AddonFacts facts;
  // The newest change of the game folder's history that updated this add-on (an import that
  // replaced an installed version of its packs), while it can be undone: its number and the
  // version its undo puts back; 0 and empty otherwise.
  int backChange = 0;
  std::string backVersion;

  // An add-on's state from the plan of importing its packaged file.
  static AddonState FromPlan(const Install::ImportPlan& plan);
  // Fills backChange and backVersion from the history of changes, newest first.
  void ReadHistory(const std::vector<Install::HistoryChange>& history);
};

class InstalledAddons : public Platform::Component {
 public:
  static constexpr const char* kObjectName = "InstalledAddons";

  // Scene setting: the core whose catalogue is asked about.
  Platform::Ref<AppCore> core;

  Platform::Event<int> OnStateChanged;

  // Asks again about every catalogue add-on (the core's catalogue); each answer raises OnStateChanged.
  // The first asking starts the Java VM off the main thread if nothing has yet.
  void Refresh();
  // The installer plugin cannot be asked (its Java VM did not start): every add-on not answered
  // yet is answered with nothing known, so no page waits for an answer that cannot come.
  void InstallerUnavailable();
  // Unknown for an id that has not been answered (or is outside the catalogue).
  const AddonState& State(int id) const;
  // Tests and the tour: sets a state as an answer would.
  void SetState(int id, AddonState state);

 private:
  void AskPlugin(MinecraftPlugin& plugin);
  // The history as last answered, newest first: each plan's state reads it.
  std::vector<Install::HistoryChange> history;

  std::vector<AddonState> states;
  // Answers to an older Refresh are dropped when a newer one has started.
  int generation = 0;
};

}  // namespace LoomwingMods::Core
