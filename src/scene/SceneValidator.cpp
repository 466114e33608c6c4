#include "scene/SceneValidator.h"

#include <set>
#include <utility>
#include <vector>

#include "localization/LocalizedRichText.h"
#include "localization/RefusalText.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "ui/screens/InstallScreen/AddonFactsText.h"
#include "ui/screens/InstallScreen/CheckWarningText.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"
#include "ui/screens/ModSelection/AddonStateText.h"
#include "ui/screens/ModSelection/AppDescriptionScreenView.h"
#include "ui/screens/ModSelection/ModSelectScrollViewItem.h"
#include "ui/screens/ConsentScreen/ConsentScreenView.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"
#include "ui/screens/TextLinks/OpenLink.h"
#include "ui/screens/WorldChoice/TurnOnInWorld.h"
#include "ui/windows/WindowsManager.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::SceneSetup {
namespace {

using UI::LoadingScreen::LoadingTextAnimator;

class Problems {
 public:
  void Add(const std::string& problem) {
    Platform::Log::Error("Scene check: " + problem);
    list.push_back(problem);
  }
  std::vector<std::string> list;
};

void CheckIds(Platform::Scene& scene, const SceneSettings& settings, WindowsManager& windows, Problems& problems) {
  std::size_t count = settings.catalogue.size();
  if (windows.appDescriptionScreens.size() != count) {
    problems.Add(std::to_string(count) + " catalogue entries but " +
                 std::to_string(windows.appDescriptionScreens.size()) + " description screens");
  }
  for (std::size_t i = 0; i < windows.appDescriptionScreens.size(); ++i) {
    auto* controller = windows.appDescriptionScreens[i].Get();
    auto* view = controller ? controller->Object().GetComponent<UI::ModSelectionScreen::AppDescriptionScreenView>() : nullptr;
    if (!view) {
      problems.Add("description screen " + std::to_string(i) + " has no description view");
    } else if (view->modId != static_cast<int>(i)) {
      problems.Add("description screen " + std::to_string(i) + " describes add-on id " + std::to_string(view->modId));
    }
  }
  std::set<int> itemIds;
  for (auto* item : scene.FindComponents<UI::ModSelectionScreen::ModSelectScrollViewItem>()) itemIds.insert(item->modId);
  for (std::size_t i = 0; i < count; ++i) {
    if (!itemIds.count(static_cast<int>(i))) problems.Add("no catalogue list entry for add-on id " + std::to_string(i));
  }
  for (int id : itemIds) {
    if (id < 0 || static_cast<std::size_t>(id) >= count) problems.Add("a list entry has unknown add-on id " + std::to_string(id));
  }
}

void CheckScreens(WindowsManager& windows, Problems& problems) {
  for (const auto* screen : windows.Screens()) {
    if (!screen->IsSet()) problems.Add(std::string("the window manager has no ") + screen->Field());
  }
}

void CheckFiles(const SceneSettings& settings, const std::filesystem::path& assetsRoot, Problems& problems) {
  for (auto& entry : settings.catalogue) {
    auto addon = assetsRoot / "addons" / entry.description.modFileName;
    if (!std::filesystem::is_regular_file(addon)) problems.Add("the add-on file is not packaged: " + addon.string());
    for (auto& picture : {entry.picture, entry.thumbnail}) {
      if (!picture.empty() && !std::filesystem::is_regular_file(assetsRoot / picture)) {
        problems.Add("the picture is not packaged: " + (assetsRoot / picture).string());
      }
    }
  }
}

// Consent is the player's to give: no switch starts on, and each network's policy link opens
// that network's own page, not ours.
void CheckConsent(const SceneSettings& settings, Problems& problems) {
  if (settings.primaryToggleOn || settings.secondaryToggleOn) {
    problems.Add("a consent switch starts on (assets/scene.json consent); consent is given, never assumed");
  }
  const std::string& ours = settings.policyPage;
  for (auto [address, network] : {std::pair{&settings.primaryNetworkPolicy, "primary"},
                                  std::pair{&settings.secondaryNetworkPolicy, "secondary"}}) {
    if (address->empty()) {
      problems.Add(std::string("the ") + network + " network has no policy page address");
    } else if (!ours.empty() && address->starts_with(ours)) {
      problems.Add(std::string("the ") + network + " network's policy link opens our own policy page: " + *address);
    }
  }
}

// The phrases code shows in labels and messages of its own choosing.
std::vector<const char*> CodePhrases() {
  using namespace UI::ModSelectionScreen;
  using Description = AppDescriptionScreenController;
  using UI::WorldChoice::TurnOnInWorld;
  return {kInstalledPhrase,          kUpdatePhrase,
          kInstallPhrase,            kUpdateButtonPhrase,
          kReinstallButtonPhrase,    Description::kRemoveQuestion,
          Description::kRemoveYes, Description::kRemoveFromWorlds, Description::kRemoveFromWorldsYes,
          Description::kRemoveNeededBy, Description::kRemoveDone,  Description::kRemoveFailed,
          Description::kRemoveUndoHint, Description::kUndoButton, Description::kUndoDone, Description::kUndoFailed,
          Description::kBackButton, Description::kBackQuestion, Description::kBackYes, Description::kBackDone,
          TurnOnInWorld::kDonePhrase, TurnOnInWorld::kAlreadyPhrase, TurnOnInWorld::kFailedPhrase,
          TurnOnInWorld::kOnPhrase, TurnOnInWorld::kTurnOffQuestion, TurnOnInWorld::kTurnOffYes,
          TurnOnInWorld::kOffPhrase, TurnOnInWorld::kOffFailedPhrase, TurnOnInWorld::kNeededByPhrase,
          TurnOnInWorld::kNeededByYes, UI::WorldChoice::WorldChoiceController::kNoWorldsPhrase,
          UI::UniversalMessage::UniversalMessageController::kOkPhrase,
          UI::SavingScreen::SavingScreenView::kProgressPhrase,
          UI::SavingScreen::SavingScreenView::kKilobytesPhrase,
          UI::SavingScreen::SavingScreenView::kMegabytesPhrase,
          UI::kLinkFailedPhrase,
          UI::WorldChoice::TurnOnInWorld::kListFailedPhrase,
          UI::UniversalMessage::UniversalMessageController::kNoPhrase,
          UI::UniversalMessage::UniversalMessageController::kDetailsPhrase,
          UI::UniversalMessage::UniversalMessageController::kHideDetailsPhrase};
}

void CheckPhrases(Platform::Scene& scene, Problems& problems) {
  std::set<std::string> phrases;
  // A label whose phrase code chooses at run time starts with none.
  for (auto* label : scene.FindComponents<LocalizedRichText>()) {
    if (!label->phraseName.empty()) phrases.insert(label->phraseName);
  }
  for (const char* phrase : CodePhrases()) phrases.insert(phrase);
  for (auto* animator : scene.FindComponents<LoadingTextAnimator>()) phrases.insert(animator->localizationKey);
  for (auto* consent : scene.FindComponents<UI::ConsentScreen::ConsentScreenView>()) {
    phrases.insert({consent->openSettingsPhrase, consent->closeSettingsPhrase, consent->acceptAllPhrase,
                    consent->acceptChoicesPhrase});
  }
  for (auto& phrase : UI::InstallScreen::AddonFactsPhrases()) phrases.insert(phrase);
  for (auto& phrase : UI::InstallScreen::CheckWarningPhrases()) phrases.insert(phrase);
  // The app's own refusals; the plugin's are checked by the language-file checker and their test.
  for (const auto& reason : Refusal::kAppReasons) phrases.insert(RefusalPhrase(reason.code));
  auto& localization = Platform::Localization::Localization::Instance();
  for (auto& language : localization.Languages()) {
    for (auto& phrase : phrases) {
      if (!localization.HasPhrase(phrase, language)) problems.Add(language + " has no phrase " + phrase);
    }
  }
}

}  // namespace

std::vector<std::string> SceneValidator::Check(Platform::Scene& scene, const SceneSettings& settings,
                                               const std::filesystem::path& assetsRoot) {
  Problems problems;
  if (settings.catalogue.empty()) problems.Add("the catalogue is empty (assets/scene.json)");
  auto* windows = scene.FindComponent<WindowsManager>();
  if (!windows) {
    problems.Add("the scene has no window manager");
  } else {
    CheckIds(scene, settings, *windows, problems);
    CheckScreens(*windows, problems);
  }
  CheckFiles(settings, assetsRoot, problems);
  CheckConsent(settings, problems);
  CheckPhrases(scene, problems);
  return problems.list;
}

}  // namespace LoomwingMods::SceneSetup
