#pragma once
// Turning an installed catalogue add-on on in one of the game's worlds, the same from every
// screen that offers it: the worlds are read from the game folder (off the main thread), the
// user picks one in the world list, the add-on's packs are turned on there, and a message tells
// what came of it. Each step goes on only while the screen that asked is still there.
#include <string>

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
  static constexpr const char* kListFailedPhrase = "worlds_list_failed";

  // Starts it for the catalogue add-on `modId`, on behalf of `screen`.
  static void Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId);

 private:
  TurnOnInWorld(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId);

  void ChooseWorld(const GameFolderAnswer& answer) const;
  void TurnOn(const GameWorldEntry& world) const;
  void Tell(const GameFolderAnswer& answer, const std::string& worldName) const;
  std::string ModName() const;

  Platform::Ref<Platform::Component> screen;
  // Lives in the screen's scene: used only while the screen is.
  Locator::Interfaces::IWindowsManager* windows;
  int modId;
};

}  // namespace LoomwingMods::UI::WorldChoice
