#pragma once
// The list of the game's worlds to turn an add-on on in: one button per world by its name, and
// a hint to close the world in the game first (or, with no worlds, to make one). Tapping a world
// closes the list and hands its index on; closing it hands nothing on.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/WorldChoice/WorldChoiceView.h"

namespace LoomwingMods::UI::WorldChoice {

class WorldChoiceController : public BaseScreenController {
 public:
  static constexpr const char* kHintPhrase = "worlds_hint";
  static constexpr const char* kNoWorldsPhrase = "worlds_none";

  // Worlds beyond the view's buttons are left out (the list is newest first).
  void SetWorlds(const std::vector<std::string>& worldNames, std::function<void(int)> onChosen);
  void OnWorldButtonClick(int index);
  void OnCloseButtonClick();
  // Closes the list, choosing nothing (its close button, the back key).
  void Dismiss();

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  WorldChoiceView* currentView = nullptr;
  std::function<void(int)> onChosen;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::WorldChoice
