#pragma once
// The screen an add-on file opens on (`loomwing-mods FILE`, the desktop's "Open with"): it asks
// the installer plugin what importing the file would do and shows the file's name, its pieces
// and that plan. Install imports the file through the plugin behind the saving popup and then
// shows the plugin's answer here, success or failure (a refusal in the player's words, the
// plugin's own behind "Details"); Install is offered only while the plan says something would be
// installed, and waits while the game runs on the game folder. After an install that worked the
// plan is asked for again, so the pieces read as installed, and the file's packs can be turned
// on in a world (as they can when the file was installed already). Cancel (Close once nothing is
// left to cancel), the bar's back button and the back key return to the screen it was opened
// over (the main menu). The file is also checked for what the game would find broken in it: when
// something is found, a short warning ends the plan, and a tap on the details shows what (a check
// never stops the install).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "install/AddonCheckReport.h"
#include "install/ImportPlan.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/AddonFileScreen/AddonFileScreenView.h"
#include "ui/screens/SavingScreen/SavingScreenController.h"

namespace LoomwingMods::UI::AddonFileScreen {

class AddonFileScreenController : public BaseScreenController {
 public:
  enum class State { Reading, Planned, Installing, Answered };
  // The caption of Cancel while an install is on offer, and once nothing is left to cancel.
  static constexpr const char* kCancelPhrase = "cancel";
  static constexpr const char* kClosePhrase = "addon_file_close";

  // Scene setting: the popup shown while the plugin imports.
  Platform::Ref<SavingScreen::SavingScreenController> savingPopup;

  // Shows the screen over the current one and asks for the plan of importing `file`. While an
  // install from this screen runs, the file waits until its answer has been shown.
  void Open(const std::filesystem::path& file);

  State CurrentState() const { return state; }

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  // Asks the plugin what importing the file would do now; the answer is shown as it comes.
  void AskForPlan();
  void OnPlan(const Install::ImportPlan& answer);
  void AskForCheck();
  void OnCheckDetailsClick();
  void OnInstallClick();
  void Install();
  void OnWorldClick();
  // The behavior and resource packs of the file, which a world can have turned on, once they are
  // in the game; empty before.
  std::vector<std::string> PacksInTheGame() const;
  void OnCancelClick();
  void OnAnswer(std::optional<Install::Refusal> error);
  void OnDetailsClick();
  // The refusal shown now, if any: the plan's, or the import's.
  const Install::Refusal* ShownRefusal() const;
  // Fills every text from the state, in the current language.
  void Render();
  std::string PlanWords() const;
  std::string PieceLines() const;

  AddonFileScreenView* currentView = nullptr;
  std::filesystem::path file;
  Install::ImportPlan plan;
  std::optional<Install::Refusal> failure;  // the plugin's refusal of the import, once it answered
  bool detailsShown = false;
  std::filesystem::path nextFile;  // handed over while an install ran
  State state = State::Reading;
  // A plan or answer that arrives for an earlier opening is dropped.
  int opening = 0;
  Platform::SubscriptionList listeners;
  Install::AddonCheckReport check;
};

}  // namespace LoomwingMods::UI::AddonFileScreen
