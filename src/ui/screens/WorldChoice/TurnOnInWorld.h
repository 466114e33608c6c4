#pragma once
// Turning an installed catalogue add-on on in one of the game's worlds, or off again, the same
// from every screen that offers it: the worlds are read from the game folder (off the main
// thread), the user picks one in the world list (those that have the add-on on are marked), and
// the add-on's packs are turned on there; in a world that has it on, a question offers to turn
// it off in that world instead (and, when other packs there need it, a second one to turn it off
// all the same). A message tells what came of it. Cancel changes nothing. Each step goes on only
// while the screen that asked is still there.
#include <string>
#include <vector>

#include "core/interfaces/IWindowsManager.h"
#include "install/GameFolderAnswer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace LoomwingMods::UI::WorldChoice {

class TurnOnInWorld {
 public:
  static constexpr const char* kDonePhrase = "world_enabled";
  static constexpr const char* kAlreadyPhrase = "world_already";
  static constexpr const char* kFailedPhrase = "world_failed";
  static constexpr const char* kOnPhrase = "world_is_on";
  static constexpr const char* kTurnOffQuestion = "world_turn_off_question";
  static constexpr const char* kTurnOffYes = "world_turn_off_yes";
  static constexpr const char* kOffPhrase = "world_disabled";
  static constexpr const char* kOffFailedPhrase = "world_disable_failed";
  static constexpr const char* kNeededByPhrase = "world_needed_by";
  static constexpr const char* kNeededByYes = "world_needed_by_yes";

  // Starts it for the catalogue add-on `modId`, on behalf of `screen`.
  static void Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId);

 private:
  TurnOnInWorld(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId);

  void ChooseWorld(const GameFolderAnswer& answer) const;
  void Chosen(const GameWorldEntry& world) const;
  void TurnOn(const GameWorldEntry& world) const;
  // force: the player was told which packs there need it and said to go on.
  void TurnOff(const GameWorldEntry& world, bool force) const;
  void Tell(const GameFolderAnswer& answer, const std::string& worldName) const;
  void TellOff(const GameFolderAnswer& answer, const GameWorldEntry& world, bool forced) const;
  bool IsOnIn(const GameWorldEntry& world) const;
  std::vector<std::string> PackUuids() const;
  std::string ModName() const;

  Platform::Ref<Platform::Component> screen;
  // Lives in the screen's scene: used only while the screen is.
  Locator::Interfaces::IWindowsManager* windows;
  int modId;
};

}  // namespace LoomwingMods::UI::WorldChoice
