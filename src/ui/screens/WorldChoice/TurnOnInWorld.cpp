#include "ui/screens/WorldChoice/TurnOnInWorld.h"

#include <stdexcept>
#include <vector>

#include "core/InstalledAddons.h"
#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "localization/RefusalText.h"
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
    Platform::Log::Warning("the game's worlds could not be listed: " + answer.refusal.message);
    windows->ShowUniversalTextWithDetails(PhraseText(kListFailedPhrase, {RefusalText(answer.refusal)}),
                                          answer.refusal.message);
    return;
  }
  std::vector<std::string> names;
  for (const auto& world : answer.worlds) names.push_back(world.name);
  windows->ShowWorldChoice(names, [steps = *this, worlds = answer.worlds](int index) {
    if (steps.screen && index >= 0 && static_cast<std::size_t>(index) < worlds.size()) {
      steps.TurnOn(worlds[static_cast<std::size_t>(index)]);
    }
  });
}

// By the world's folder: two worlds may share a name. The packs are read when the world is
// chosen, so an install that has just finished counts.
void TurnOnInWorld::TurnOn(const GameWorldEntry& world) const {
  const auto uuids = Core::InstalledAddons::Instance().State(modId).packUuids;
  Plugin().EnablePacks(world.folder, uuids, [steps = *this, name = world.name](const GameFolderAnswer& answer) {
    if (steps.screen) steps.Tell(answer, name);
  });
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
      Platform::Log::Warning("add-on not turned on in a world: " + answer.refusal.message);
      windows->ShowUniversalTextWithDetails(
          PhraseText(kFailedPhrase, {ModName(), worldName, RefusalText(answer.refusal)}), answer.refusal.message);
      break;
  }
}

std::string TurnOnInWorld::ModName() const { return PhraseText("mod_name_" + std::to_string(modId + 1)); }

}  // namespace LoomwingMods::UI::WorldChoice
