#include "ui/screens/WorldChoice/TurnOnInWorld.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/InstalledAddons.h"
#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "platform/log/Log.h"

namespace LoomwingMods::UI::WorldChoice {

namespace {

MinecraftPlugin& Plugin() {
  MinecraftPlugin* plugin = MinecraftPlugin::Instance();
  if (!plugin) throw std::runtime_error("TurnOnInWorld: the add-on installer is gone");
  return *plugin;
}

}  // namespace

TurnOnInWorld::TurnOnInWorld(Platform::Component& owner, Locator::Interfaces::IWindowsManager& navigation, int id)
    : screen(&owner), windows(&navigation), modId(id) {}

void TurnOnInWorld::Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId) {
  TurnOnInWorld steps(screen, windows, modId);
  Plugin().ListWorlds([steps](const GameFolderAnswer& worlds) {
    if (steps.screen) steps.ChooseWorld(worlds);
  });
}

void TurnOnInWorld::ChooseWorld(const GameFolderAnswer& answer) const {
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    Tell(answer, "");
    return;
  }
  std::vector<std::string> names;
  for (const auto& world : answer.worlds) {
    names.push_back(IsOnIn(world) ? PhraseText(kOnPhrase, {world.name}) : world.name);
  }
  windows->ShowWorldChoice(names, [steps = *this, worlds = answer.worlds](int index) {
    if (steps.screen && index >= 0 && static_cast<std::size_t>(index) < worlds.size()) {
      steps.Chosen(worlds[static_cast<std::size_t>(index)]);
    }
  });
}

std::vector<std::string> TurnOnInWorld::PackUuids() const {
  return Core::InstalledAddons::Instance().State(modId).packUuids;
}

bool TurnOnInWorld::IsOnIn(const GameWorldEntry& world) const {
  const auto uuids = PackUuids();
  return std::any_of(world.packs.begin(), world.packs.end(), [&](const std::string& uuid) {
    return std::find(uuids.begin(), uuids.end(), uuid) != uuids.end();
  });
}

void TurnOnInWorld::Chosen(const GameWorldEntry& world) const {
  if (!IsOnIn(world)) {
    TurnOn(world);
    return;
  }
  windows->ShowDestructiveQuestion(PhraseText(kTurnOffQuestion, {ModName(), world.name}), kTurnOffYes,
                                   [steps = *this, world] {
                                     if (steps.screen) steps.TurnOff(world, false);
                                   });
}

// By the world's folder: two worlds may share a name. The packs are read when the world is
// chosen, so an install that has just finished counts.
void TurnOnInWorld::TurnOn(const GameWorldEntry& world) const {
  Plugin().EnablePacks(world.folder, PackUuids(), [steps = *this, name = world.name](const GameFolderAnswer& answer) {
    if (steps.screen) steps.Tell(answer, name);
  });
}

void TurnOnInWorld::TurnOff(const GameWorldEntry& world, bool force) const {
  Plugin().DisablePacks(world.folder, PackUuids(), force, [steps = *this, world, force](const GameFolderAnswer& answer) {
    if (steps.screen) steps.TellOff(answer, world, force);
  });
}

void TurnOnInWorld::TellOff(const GameFolderAnswer& answer, const GameWorldEntry& world, bool forced) const {
  if (answer.outcome == GameFolderAnswer::Outcome::Refused && answer.Needed() && !forced) {
    std::string packs;
    for (const auto& pack : answer.neededBy) packs += (packs.empty() ? "" : ", ") + pack.name;
    windows->ShowDestructiveQuestion(PhraseText(kNeededByPhrase, {world.name, packs}), kNeededByYes,
                                     [steps = *this, world] {
                                       if (steps.screen) steps.TurnOff(world, true);
                                     });
    return;
  }
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    Platform::Log::Warning("add-on not turned off in a world: " + answer.reason);
    windows->ShowUniversalText(PhraseText(kOffFailedPhrase, {ModName(), world.name, answer.reason}));
    return;
  }
  windows->ShowUniversalText(PhraseText(kOffPhrase, {ModName(), world.name}));
}

void TurnOnInWorld::Tell(const GameFolderAnswer& answer, const std::string& worldName) const {
  switch (answer.outcome) {
    case GameFolderAnswer::Outcome::Done:
      windows->ShowUniversalText(PhraseText(kDonePhrase, {ModName(), worldName}));
      break;
    case GameFolderAnswer::Outcome::Unchanged:
      windows->ShowUniversalText(PhraseText(kAlreadyPhrase, {ModName(), worldName}));
      break;
    case GameFolderAnswer::Outcome::Refused:
      Platform::Log::Warning("add-on not turned on in a world: " + answer.reason);
      windows->ShowUniversalText(PhraseText(kFailedPhrase, {ModName(), worldName, answer.reason}));
      break;
  }
}

std::string TurnOnInWorld::ModName() const { return PhraseText("mod_name_" + std::to_string(modId + 1)); }

}  // namespace LoomwingMods::UI::WorldChoice
