#include "ui/screens/WorldChoice/TurnOnInWorld.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/InstalledAddons.h"
#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "localization/RefusalText.h"
#include "platform/log/Log.h"
#include "ui/screens/UniversalMessage/GameClosedFirst.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::UI::WorldChoice {

namespace {

MinecraftPlugin& Plugin() {
  MinecraftPlugin* plugin = MinecraftPlugin::Instance();
  if (!plugin) throw std::runtime_error("TurnOnInWorld: the add-on installer is gone");
  return *plugin;
}

// A name from the game folder or a file, shown as it is (no markup read into it).
std::string Plain(const std::string& name) { return PlainForMarkup(name); }

}  // namespace

TurnOnInWorld::TurnOnInWorld(Platform::Component& owner, Locator::Interfaces::IWindowsManager& navigation, NameOf name,
                             PacksOf packsOf)
    : screen(&owner), windows(&navigation), addonName(std::move(name)), packs(std::move(packsOf)) {}

// The packs are read when the world is chosen, so an install that has just finished counts.
void TurnOnInWorld::Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId,
                          Core::InstalledAddons& addons) {
  TurnOnInWorld(
      screen, windows, [modId] { return PhraseText("mod_name_" + std::to_string(modId + 1)); },
      [modId, known = Platform::Ref<Core::InstalledAddons>(&addons)] {
        return known ? known->State(modId).packUuids : std::vector<std::string>();
      })
      .Begin();
}

void TurnOnInWorld::Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, std::string fileName,
                          std::vector<std::string> packUuids) {
  TurnOnInWorld(
      screen, windows, [fileName = std::move(fileName)] { return Plain(fileName); },
      [packUuids = std::move(packUuids)] { return packUuids; })
      .Begin();
}

void TurnOnInWorld::Begin() const {
  Plugin().ListWorlds([steps = *this](const GameFolderAnswer& worlds) {
    if (steps.screen) steps.ChooseWorld(worlds);
  });
}

void TurnOnInWorld::ChooseWorld(const GameFolderAnswer& answer) const {
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    Platform::Log::Warning("the game's worlds could not be listed: " + answer.refusal.message);
    windows->ShowUniversalTextWithDetails(PhraseText(kListFailedPhrase, {RefusalText(answer.refusal)}),
                                          answer.refusal.message);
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

bool TurnOnInWorld::IsOnIn(const GameWorldEntry& world) const {
  const auto uuids = packs();
  return std::any_of(world.packs.begin(), world.packs.end(), [&](const std::string& uuid) {
    return std::find(uuids.begin(), uuids.end(), uuid) != uuids.end();
  });
}

void TurnOnInWorld::Chosen(const GameWorldEntry& world) const {
  if (!IsOnIn(world)) {
    TurnOn(world);
    return;
  }
  windows->ShowDestructiveQuestion(PhraseText(kTurnOffQuestion, {addonName(), Plain(world.name)}), kTurnOffYes,
                                   [steps = *this, world] {
                                     if (steps.screen) steps.TurnOff(world, false);
                                   });
}

// By the world's folder: two worlds may share a name. The packs are read when the world is
// turned on, so an install that has just finished counts; the game must not be running on it.
void TurnOnInWorld::TurnOn(const GameWorldEntry& world) const {
  UniversalMessage::GameClosedFirst::Then(*screen.Get(), *windows, [steps = *this, world] {
    if (!steps.screen) return;
    Plugin().EnablePacks(world.folder, steps.packs(), [steps, name = world.name](const GameFolderAnswer& answer) {
      if (steps.screen) steps.Tell(answer, name);
    });
  });
}

void TurnOnInWorld::TurnOff(const GameWorldEntry& world, bool force) const {
  UniversalMessage::GameClosedFirst::Then(*screen.Get(), *windows, [steps = *this, world, force] {
    if (!steps.screen) return;
    Plugin().DisablePacks(world.folder, steps.packs(), force, [steps, world, force](const GameFolderAnswer& answer) {
      if (steps.screen) steps.TellOff(answer, world, force);
    });
  });
}

// The count of packs that need it chooses the words ("another pack" for one).
void TurnOnInWorld::TellOff(const GameFolderAnswer& answer, const GameWorldEntry& world, bool forced) const {
  if (answer.outcome == GameFolderAnswer::Outcome::Refused && answer.Needed() && !forced) {
    std::string needing;
    for (const auto& pack : answer.neededBy) needing += (needing.empty() ? "" : ", ") + Plain(pack.name);
    const auto count = answer.neededBy.size();
    windows->ShowDestructiveQuestion(
        PhraseCountText(kNeededByPhrase, count, {std::to_string(count), Plain(world.name), needing}), kNeededByYes,
        [steps = *this, world] {
          if (steps.screen) steps.TurnOff(world, true);
        });
    return;
  }
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    Platform::Log::Warning("add-on not turned off in a world: " + answer.refusal.message);
    windows->ShowUniversalTextWithDetails(
        PhraseText(kOffFailedPhrase, {addonName(), Plain(world.name), RefusalText(answer.refusal)}),
        answer.refusal.message);
    return;
  }
  windows->ShowUniversalText(PhraseText(kOffPhrase, {addonName(), Plain(world.name)}));
}

void TurnOnInWorld::Tell(const GameFolderAnswer& answer, const std::string& worldName) const {
  switch (answer.outcome) {
    case GameFolderAnswer::Outcome::Done:
      windows->ShowUniversalText(PhraseText(kDonePhrase, {addonName(), Plain(worldName)}));
      break;
    case GameFolderAnswer::Outcome::Unchanged:
      windows->ShowUniversalText(PhraseText(kAlreadyPhrase, {addonName(), Plain(worldName)}));
      break;
    case GameFolderAnswer::Outcome::Refused:
      Platform::Log::Warning("add-on not turned on in a world: " + answer.refusal.message);
      windows->ShowUniversalTextWithDetails(
          PhraseText(kFailedPhrase, {addonName(), Plain(worldName), RefusalText(answer.refusal)}),
          answer.refusal.message);
      break;
  }
}

}  // namespace LoomwingMods::UI::WorldChoice
