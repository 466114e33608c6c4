#pragma once
// Turning an installed add-on (of the catalogue, or an add-on file just installed) on in one of
// the game's worlds, or off again, the same from every screen that offers it: the worlds are read
// from the game folder (off the main thread), the user picks one in the world list (those that
// have the add-on on are marked), and the add-on's packs are turned on there; in a world that has
// it on, a question offers to turn it off in that world instead (and, when other packs there need
// it, a second one to turn it off all the same). Either change waits until the game is not running
// on the game folder (UniversalMessage/GameClosedFirst). A message tells what came of it. Cancel
// changes nothing. Each step goes on only while the screen that asked is still there.
#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/IWindowsManager.h"
#include "install/GameFolderAnswer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace LoomwingMods::Core {
class InstalledAddons;
}

namespace LoomwingMods::UI::WorldChoice {

class TurnOnInWorld {
 public:
  static constexpr const char* kDonePhrase = "world_enabled";
  static constexpr const char* kAlreadyPhrase = "world_already";
  static constexpr const char* kFailedPhrase = "world_failed";
  static constexpr const char* kListFailedPhrase = "worlds_list_failed";
  static constexpr const char* kOnPhrase = "world_is_on";
  static constexpr const char* kTurnOffQuestion = "world_turn_off_question";
  static constexpr const char* kTurnOffYes = "world_turn_off_yes";
  static constexpr const char* kOffPhrase = "world_disabled";
  static constexpr const char* kOffFailedPhrase = "world_disable_failed";
  static constexpr const char* kNeededByPhrase = "world_needed_by";
  static constexpr const char* kNeededByYes = "world_needed_by_yes";

  // Starts it for the catalogue add-on `modId`, whose packs `addons` knows, on behalf of `screen`.
  static void Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId,
                    Core::InstalledAddons& addons);
  // Starts it for the packs `packUuids` of the add-on file called `fileName`.
  static void Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, std::string fileName,
                    std::vector<std::string> packUuids);

 private:
  // The add-on's name in the current language, and its packs once a world is chosen.
  using NameOf = std::function<std::string()>;
  using PacksOf = std::function<std::vector<std::string>()>;
  TurnOnInWorld(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, NameOf name,
                PacksOf packs);
  void Begin() const;

  void ChooseWorld(const Install::GameFolderAnswer& answer) const;
  void Chosen(const Install::GameWorldEntry& world) const;
  void TurnOn(const Install::GameWorldEntry& world) const;
  // force: the player was told which packs there need it and said to go on.
  void TurnOff(const Install::GameWorldEntry& world, bool force) const;
  void Tell(const Install::GameFolderAnswer& answer, const std::string& worldName) const;
  void TellOff(const Install::GameFolderAnswer& answer, const Install::GameWorldEntry& world, bool forced) const;
  bool IsOnIn(const Install::GameWorldEntry& world) const;

  Platform::Ref<Platform::Component> screen;
  // Lives in the screen's scene: used only while the screen is.
  Locator::Interfaces::IWindowsManager* windows;
  NameOf addonName;
  PacksOf packs;
};

}  // namespace LoomwingMods::UI::WorldChoice
