#include "core/InstalledAddons.h"

#include <algorithm>

#include "core/AppCore.h"
#include "install/MinecraftPlugin.h"
#include "platform/log/Log.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::Core {

namespace {

bool IsPack(const ImportPlanPiece& piece) { return piece.kind == "behavior_pack" || piece.kind == "resource_pack"; }

// A refusal lists its pieces only when a pack is installed at a newer version: that piece is
// "installed" at a version other than the file's.
const ImportPlanPiece* NewerInstalledPiece(const ImportPlan& plan) {
  for (const auto& piece : plan.pieces) {
    if (piece.action == "installed" && !piece.installedVersion.empty() && piece.installedVersion != piece.version) {
      return &piece;
    }
  }
  return nullptr;
}

}  // namespace

AddonState AddonState::FromPlan(const ImportPlan& plan) {
  AddonState state;
  state.answered = true;
  state.facts = AddonFacts::FromPlan(plan);
  for (const auto& piece : plan.pieces) {
    if (IsPack(piece)) state.packUuids.push_back(piece.uuid);
  }
  if (plan.outcome == ImportPlan::Outcome::Refused) {
    if (const auto* newer = NewerInstalledPiece(plan)) {
      state.status = AddonStatus::NewerInstalled;
      state.installedVersion = newer->installedVersion;
    }
    return state;
  }
  if (plan.outcome == ImportPlan::Outcome::AlreadyInstalled) {
    state.status = AddonStatus::Installed;
    state.installedVersion = plan.pieces.empty() ? "" : plan.pieces.front().version;
    return state;
  }
  state.status = AddonStatus::NotInstalled;
  for (const auto& piece : plan.pieces) {
    // Some pieces there and others missing is an install to finish: offered as an update too.
    if (piece.action == "replace" || piece.action == "installed") {
      state.status = AddonStatus::UpdateAvailable;
      if (state.installedVersion.empty()) {
        state.installedVersion = piece.action == "replace" ? piece.installedVersion : piece.version;
        state.availableVersion = piece.version;
      }
    }
  }
  return state;
}

// Only the newest change that touched the add-on's packs can be undone without undoing others
// first; it brings a version back when it replaced one.
void AddonState::ReadHistory(const std::vector<HistoryChange>& changes) {
  backChange = 0;
  backVersion.clear();
  for (const auto& change : changes) {
    const bool touches = std::any_of(change.packs.begin(), change.packs.end(), [this](const HistoryPack& pack) {
      return std::find(packUuids.begin(), packUuids.end(), pack.uuid) != packUuids.end();
    });
    if (!touches || change.kind == "undo" || change.undoneBy != 0) continue;
    if (change.kind != "import" || !change.undoable) return;
    for (const auto& pack : change.packs) {
      if (!pack.from.empty() && !pack.to.empty()) {
        backChange = change.id;
        backVersion = pack.from;
        return;
      }
    }
    return;
  }
}

void InstalledAddons::Refresh() {
  if (!core) return;
  Platform::Ref<InstalledAddons> self(this);
  // The first asking starts the plugin (off the main thread): the catalogue needs it. When it
  // cannot be reached, nothing can be known, and no page waits for it.
  MinecraftPlugin::WhenReady([self] {
    if (!self) return;
    MinecraftPlugin* plugin = MinecraftPlugin::Existing();
    if (plugin == nullptr || !plugin->IsConnected()) return self->InstallerUnavailable();
    self->AskPlugin(*plugin);
  });
}

void InstalledAddons::AskPlugin(MinecraftPlugin& plugin) {
  if (!core) return;
  const int asked = ++generation;
  const auto& assets = MinecraftPlugin::Configuration().packagedAssetsFolder;
  Platform::Ref<InstalledAddons> self(this);
  for (int id = 0; id < static_cast<int>(core->modDescriptions.size()); ++id) {
    const auto& mod = core->modDescriptions[static_cast<std::size_t>(id)];
    const std::string path = (assets / "addons" / mod.modFileName).string();
    plugin.InspectMod(path, mod.modSaveName, [self, asked, id, file = mod.modFileName](const ImportPlan& plan) {
      if (!self || self->generation != asked) return;
      // A packaged add-on is ours: one the plugin cannot read is a fault of the app's content.
      if (plan.pieces.empty()) {
        Platform::Log::Warning("InstalledAddons: " + file + " could not be read: " + plan.refusal.message);
      }
      auto state = AddonState::FromPlan(plan);
      state.ReadHistory(self->history);
      self->SetState(id, std::move(state));
    });
  }
  plugin.History([self, asked](const GameFolderAnswer& answer) {
    if (!self || self->generation != asked) return;
    self->history = answer.changes;
    for (int id = 0; id < static_cast<int>(self->states.size()); ++id) {
      auto state = self->State(id);
      if (!state.answered) continue;
      state.ReadHistory(self->history);
      self->SetState(id, std::move(state));
    }
  });
}

void InstalledAddons::InstallerUnavailable() {
  if (!core) return;
  for (int id = 0; id < static_cast<int>(core->modDescriptions.size()); ++id) {
    if (State(id).answered) continue;
    AddonState state;
    state.answered = true;
    SetState(id, std::move(state));
  }
}

const AddonState& InstalledAddons::State(int id) const {
  static const AddonState unknown;
  if (id < 0 || static_cast<std::size_t>(id) >= states.size()) return unknown;
  return states[static_cast<std::size_t>(id)];
}

void InstalledAddons::SetState(int id, AddonState state) {
  if (id < 0) return;
  if (static_cast<std::size_t>(id) >= states.size()) states.resize(static_cast<std::size_t>(id) + 1);
  states[static_cast<std::size_t>(id)] = std::move(state);
  OnStateChanged.Invoke(id);
}

}  // namespace LoomwingMods::Core
