#pragma once
// The description screen of one add-on: install leads through the watch-ad popup to the
// install screen; closing goes through the interstitial step back to the catalogue. While the
// game folder holds the add-on, it can be removed or turned on (or off) in a world chosen from
// the game's worlds (TurnOnInWorld). Removing asks first; when worlds have it on or other
// packs need it, the installer refuses and names them, and a second question asks whether to
// remove it all the same, taking it out of those worlds. Cancel at either question changes
// nothing. Once removed, the message offers to undo the removal. While the game folder's history
// keeps the version an update replaced, "Back to VERSION" undoes that update, after a question.
// The plugin is asked off the main thread; every outcome ends in a message.
#include <string>
#include <vector>

#include "core/InstalledAddons.h"
#include "install/GameFolderAnswer.h"
#include "platform/scene/SubscriptionList.h"
#include "platform/scene/Ref.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/screens/ModSelection/AppDescriptionScreenView.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class AppDescriptionScreenController : public BaseScreenControllerWithClose {
 public:
  static constexpr const char* kRemoveQuestion = "remove_question";
  static constexpr const char* kRemoveYes = "remove_yes";
  static constexpr const char* kRemoveFromWorlds = "remove_from_worlds";
  static constexpr const char* kRemoveFromWorldsYes = "remove_from_worlds_yes";
  static constexpr const char* kRemoveNeededBy = "remove_needed_by";
  static constexpr const char* kRemoveDone = "remove_done";
  static constexpr const char* kRemoveFailed = "remove_failed";
  static constexpr const char* kRemoveUndoHint = "remove_undo_hint";
  static constexpr const char* kUndoButton = "undo_button";
  static constexpr const char* kUndoDone = "undo_done";
  static constexpr const char* kUndoFailed = "undo_failed";
  static constexpr const char* kBackButton = "back_button";
  static constexpr const char* kBackQuestion = "back_question";
  static constexpr const char* kBackYes = "back_yes";
  static constexpr const char* kBackDone = "back_done";

  // Scene setting: what the game folder holds; the screen shows its add-on's state, and it is
  // asked again after a removal.
  Platform::Ref<Core::InstalledAddons> installedAddons;

  void OnInstallButtonClick();
  void OnRemoveButtonClick();
  void OnWorldButtonClick();
  void OnBackButtonClick();
  void OnCloseEvent() override;

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnWatchAdPopupShown();
  void ReturnToCatalogue();
  void ShowState();
  std::string ModName() const;
  // confirmed: the player has been told what needs it and said to go on; out of its worlds too.
  void Remove(std::vector<std::string> uuids, bool confirmed);
  void OnRemoved(const std::vector<std::string>& uuids, const Install::GameFolderAnswer& answer, bool confirmed);
  void AskToRemoveWhatIsNeeded(const std::vector<std::string>& uuids, const Install::GameFolderAnswer& refusal);
  // Undoes change `id` of the history once the game is closed; `done` is the message of success.
  void Undo(int id, std::string done);

  AppDescriptionScreenView* currentView = nullptr;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
