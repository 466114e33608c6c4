#pragma once
// Navigation: the only way screens show and hide each other.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/Action.h"
#include "core/interfaces/InstallOutcome.h"

namespace LoomwingMods::Locator::Interfaces {

class IWindowsManager {
 public:
  virtual ~IWindowsManager() = default;
  virtual void ShowInstallModResultScreen() = 0;
  virtual void HideInstallModResultScreen() = 0;
  virtual void ShowInstallModScreen(int id) = 0;
  virtual void HideInstallModScreen() = 0;
  virtual void ShowModSelectionScreen() = 0;
  virtual void HideModSelectionScreen() = 0;
  virtual void ShowUniversalMessage(const std::string& localizedKey) = 0;
  virtual void HideUniversalMessage() = 0;
  virtual void ShowAppDescriptionScreen(int id) = 0;
  virtual void HideAppDescriptionScreen() = 0;
  virtual void ShowConsentPage(Action callback) = 0;
  virtual void HideConsentPage() = 0;
  virtual void ShowPolicyScreen(Action callback) = 0;
  virtual void HidePolicyScreen(bool withCallback) = 0;
  virtual void ShowStartMenu() = 0;
  virtual void HideStartMenu() = 0;
  virtual void ShowHelpScreen() = 0;
  virtual void HideHelpScreen(bool withAds) = 0;
  virtual void ShowSavingPopup() = 0;
  virtual void HideSavingPopup() = 0;
  virtual void ShowWatchAdPopup(int modId, Action shownCallback) = 0;
  virtual void HideWatchAdPopup() = 0;
  virtual void HidePrevious() = 0;

  // The message popup with a text already translated. A question when onYes is given: its yes
  // button is captioned with the phrase yesPhrase and runs onYes once the popup has closed, a
  // second button closes it and runs onNo (when given). The defaults do nothing (for stand-ins
  // in tests).
  virtual void ShowUniversalText(const std::string& text) { (void)text; }
  // A message with the installer's own words behind its "Details" button (shown there, in
  // small print, when the player asks; the popup stays up).
  virtual void ShowUniversalTextWithDetails(const std::string& text, const std::string& details) {
    (void)details;
    ShowUniversalText(text);
  }
  virtual void ShowUniversalQuestion(const std::string& text, const std::string& yesPhrase, Action onYes,
                                     Action onNo = nullptr) {
    (void)text, (void)yesPhrase, (void)onYes, (void)onNo;
  }
  // The same question for an answer that deletes or takes something away: its yes button looks
  // like it (red, not the green of going on).
  virtual void ShowDestructiveQuestion(const std::string& text, const std::string& yesPhrase, Action onYes,
                                       Action onNo = nullptr) {
    (void)text, (void)yesPhrase, (void)onYes, (void)onNo;
  }
  // The list of the game's worlds by name, over the current screen; onChosen gets the index of
  // the world tapped. Closing it chooses nothing.
  virtual void ShowWorldChoice(const std::vector<std::string>& worldNames, std::function<void(int)> onChosen) {
    (void)worldNames, (void)onChosen;
  }
  virtual void HideWorldChoice() {}
  // The consent page again, over the current screen, on its settings with the answers in force:
  // consent can be changed or withdrawn at any time.
  virtual void ShowConsentSettings() {}
  // The saving popup's progress: bytes written so far of an import's total.
  virtual void ShowSavingProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) {
    (void)bytesWritten, (void)bytesTotal;
  }
  // What the install result screen tells, shown now or when it opens. Navigation that knows
  // no result screen ignores it.
  virtual void ShowInstallOutcome(const InstallOutcome& outcome) { (void)outcome; }
};

}  // namespace LoomwingMods::Locator::Interfaces
