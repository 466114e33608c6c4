#pragma once
// A window manager for screen tests: records every call with its argument.
#include <string>
#include <vector>

#include "core/interfaces/IWindowsManager.h"

namespace Testing {

class FakeWindowsManager : public LoomwingMods::Locator::Interfaces::IWindowsManager {
 public:
  std::vector<std::string> calls;
  LoomwingMods::Action lastConsentCallback;
  LoomwingMods::Action lastPolicyCallback;
  LoomwingMods::Action lastWatchAdCallback;

  void ShowInstallModResultScreen() override { calls.push_back("ShowInstallModResultScreen"); }
  void HideInstallModResultScreen() override { calls.push_back("HideInstallModResultScreen"); }
  void ShowInstallModScreen(int id) override { calls.push_back("ShowInstallModScreen(" + std::to_string(id) + ")"); }
  void HideInstallModScreen() override { calls.push_back("HideInstallModScreen"); }
  void ShowModSelectionScreen() override { calls.push_back("ShowModSelectionScreen"); }
  void HideModSelectionScreen() override { calls.push_back("HideModSelectionScreen"); }
  void ShowUniversalMessage(const std::string& key) override { calls.push_back("ShowUniversalMessage(" + key + ")"); }
  void HideUniversalMessage() override { calls.push_back("HideUniversalMessage"); }
  void ShowAppDescriptionScreen(int id) override {
    calls.push_back("ShowAppDescriptionScreen(" + std::to_string(id) + ")");
  }
  void HideAppDescriptionScreen() override { calls.push_back("HideAppDescriptionScreen"); }
  void ShowConsentPage(LoomwingMods::Action callback) override {
    calls.push_back("ShowConsentPage");
    lastConsentCallback = std::move(callback);
  }
  void HideConsentPage() override { calls.push_back("HideConsentPage"); }
  void ShowPolicyScreen(LoomwingMods::Action callback) override {
    calls.push_back(callback ? "ShowPolicyScreen(callback)" : "ShowPolicyScreen(none)");
    lastPolicyCallback = std::move(callback);
  }
  void HidePolicyScreen(bool withCallback) override {
    calls.push_back(std::string("HidePolicyScreen(") + (withCallback ? "true" : "false") + ")");
  }
  void ShowStartMenu() override { calls.push_back("ShowStartMenu"); }
  void HideStartMenu() override { calls.push_back("HideStartMenu"); }
  void ShowHelpScreen() override { calls.push_back("ShowHelpScreen"); }
  void HideHelpScreen(bool withAds) override {
    calls.push_back(std::string("HideHelpScreen(") + (withAds ? "true" : "false") + ")");
  }
  void ShowSavingPopup() override { calls.push_back("ShowSavingPopup"); }
  void HideSavingPopup() override { calls.push_back("HideSavingPopup"); }
  void ShowInstallOutcome(const LoomwingMods::InstallOutcome& outcome) override {
    const auto& refusal = outcome.refusal;
    calls.push_back("ShowInstallOutcome(" + (outcome.succeeded ? "success" : refusal.code + ": " + refusal.message) + ")");
  }
  void ShowWatchAdPopup(int modId, LoomwingMods::Action shownCallback) override {
    calls.push_back("ShowWatchAdPopup(" + std::to_string(modId) + ")");
    lastWatchAdCallback = std::move(shownCallback);
  }
  void HideWatchAdPopup() override { calls.push_back("HideWatchAdPopup"); }
  void HidePrevious() override { calls.push_back("HidePrevious"); }
  void ShowUniversalText(const std::string& text) override { calls.push_back("ShowUniversalText(" + text + ")"); }
  void ShowConsentSettings() override { calls.push_back("ShowConsentSettings"); }
  std::string ToString() const { return "FakeWindowsManager"; }
};

}  // namespace Testing
