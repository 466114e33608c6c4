#pragma once
// A recording window manager that also notes how many clicks had played when each call came,
// so tests can check that a button's click sounds before it navigates.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/locator/ServiceLocatorManager.h"
#include "support/FakeWindowsManager.h"

namespace Testing {

class NavigationRecorder : public FakeWindowsManager {
 public:
  explicit NavigationRecorder(std::function<int()> clicks) : clicks_(std::move(clicks)) {}

  // Clicks heard before each recorded call, in call order.
  std::vector<int> clicksAtCall;

  void ShowModSelectionScreen() override { Note([this] { FakeWindowsManager::ShowModSelectionScreen(); }); }
  void ShowHelpScreen() override { Note([this] { FakeWindowsManager::ShowHelpScreen(); }); }
  void ShowPolicyScreen(LoomwingMods::Action callback) override {
    Note([&] { FakeWindowsManager::ShowPolicyScreen(std::move(callback)); });
  }
  void ShowStartMenu() override { Note([this] { FakeWindowsManager::ShowStartMenu(); }); }
  void ShowAppDescriptionScreen(int id) override { Note([&] { FakeWindowsManager::ShowAppDescriptionScreen(id); }); }
  void ShowWatchAdPopup(int modId, LoomwingMods::Action shown) override {
    Note([&] { FakeWindowsManager::ShowWatchAdPopup(modId, std::move(shown)); });
  }
  void HideHelpScreen(bool withAds) override { Note([&] { FakeWindowsManager::HideHelpScreen(withAds); }); }
  void HideUniversalMessage() override { Note([this] { FakeWindowsManager::HideUniversalMessage(); }); }
  void ShowConsentSettings() override { Note([this] { FakeWindowsManager::ShowConsentSettings(); }); }

  // Registers a new recorder as the window manager of the current registry.
  static std::shared_ptr<NavigationRecorder> Install(std::function<int()> clicks) {
    auto recorder = std::make_shared<NavigationRecorder>(std::move(clicks));
    Packages::ServiceLocator::ServiceLocatorManager::Instance()
        .Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(recorder);
    return recorder;
  }

 private:
  void Note(const std::function<void()>& record) {
    clicksAtCall.push_back(clicks_());
    record();
  }

  std::function<int()> clicks_;
};

}  // namespace Testing
