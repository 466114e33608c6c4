#pragma once
// Turning an installed add-on (of the catalogue, or an add-on file just installed) on in one of
// the game's worlds, the same from every screen that offers it: the worlds are read from the
// game folder (off the main thread), the user picks one in the world list, the add-on's packs are
// turned on there once the game is not running on the game folder
// (UniversalMessage/GameClosedFirst), and a message tells
// what came of it. Each step goes on only while the screen that asked is still there.
#include <functional>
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

  // Starts it for the catalogue add-on `modId`, on behalf of `screen`.
  static void Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId);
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

  void ChooseWorld(const GameFolderAnswer& answer) const;
  void TurnOn(const GameWorldEntry& world) const;
  void Tell(const GameFolderAnswer& answer, const std::string& worldName) const;

  Platform::Ref<Platform::Component> screen;
  // Lives in the screen's scene: used only while the screen is.
  Locator::Interfaces::IWindowsManager* windows;
  NameOf addonName;
  PacksOf packs;
};

}  // namespace LoomwingMods::UI::WorldChoice
