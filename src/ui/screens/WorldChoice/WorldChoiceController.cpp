#include "ui/screens/WorldChoice/WorldChoiceController.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::WorldChoice {

void WorldChoiceController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<WorldChoiceView>(), *this);
}

void WorldChoiceController::SetWorlds(const std::vector<std::string>& worldNames, std::function<void(int)> chosen) {
  onChosen = std::move(chosen);
  if (!currentView) return;
  const auto& buttons = currentView->WorldButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool shown = i < worldNames.size();
    if (buttons[i].button) buttons[i].button->Object().SetActive(shown);
    if (shown && buttons[i].name) buttons[i].name->SetText(worldNames[i]);
  }
  if (auto* hint = currentView->HintText()) {
    hint->phraseName = worldNames.empty() ? kNoWorldsPhrase : kHintPhrase;
    hint->Refresh();
  }
}

void WorldChoiceController::SubscribeListeners() {
  BaseScreenController::SubscribeListeners();
  if (!currentView) return;
  const auto& buttons = currentView->WorldButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int index = static_cast<int>(i);
    listeners.Add(OnClickOf(buttons[i].button.Get(), [this, index] { OnWorldButtonClick(index); }));
  }
  listeners.Add(OnClickOf(currentView->CloseButton(), [this] { OnCloseButtonClick(); }));
}

void WorldChoiceController::UnSubscribeListeners() {
  BaseScreenController::UnSubscribeListeners();
  listeners.Reset();
}

void WorldChoiceController::OnWorldButtonClick(int index) {
  Need(soundsManager).PlayClick();
  auto chosen = std::move(onChosen);
  onChosen = nullptr;
  Need(windowsManager).HideWorldChoice();
  if (chosen) chosen(index);
}

void WorldChoiceController::OnCloseButtonClick() {
  Need(soundsManager).PlayClick();
  Dismiss();
}

void WorldChoiceController::Dismiss() {
  onChosen = nullptr;
  Need(windowsManager).HideWorldChoice();
}

}  // namespace LoomwingMods::UI::WorldChoice
