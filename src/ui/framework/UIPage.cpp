#include "ui/framework/UIPage.h"

#include "platform/ui/Input.h"
#include "ui/framework/BaseScreen.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/UIPageController.h"

namespace LoomwingMods::UI {

void UIPage::Initialize() {
  canvas = GetComponent<Platform::UI::CanvasGroup>();
  uiPageController = ResolveService<Locator::Interfaces::IUIPageController>();
  initialized = true;
}

Locator::Interfaces::IUIPageController& UIPage::Controller() {
  if (!initialized) Initialize();
  return Need(uiPageController);
}

void UIPage::OnStart() {
  startRan = true;
  Initialize();
  if (shownBeforeStart) return;
  if (deactivateIsStart) {
    Object().SetActive(false);
  } else {
    Controller().Show(this);
  }
}

void UIPage::OnFrame() {
  if (hideIsByEscape && Platform::UI::Input::Of(GetScene()).BackKeyDown()) Back();
}

void UIPage::ShowThis(bool withoutHide) {
  UIPage* page = UIPageController::ActiveNow();
  if (withoutHide || !page) {
    ShowThisInternal(page, withoutHide);
    return;
  }
  Platform::Ref<UIPage> self(this);
  Platform::Ref<UIPage> previous(page);
  page->AnimateHideThis([self, previous] {
    if (self) self->ShowThisInternal(previous.Get(), false);
  });
}

void UIPage::ShowThisInternal(UIPage* page, bool withoutHide) {
  Controller().Show(this);
  if (page && page != this) {
    if (!withoutHide) page->Hide();
    hide = page;
  }
  Show();
}

void UIPage::Show() {
  if (!startRan) shownBeforeStart = true;
  Object().SetActive(true);
}

void UIPage::Hide() { Object().SetActive(false); }

void UIPage::Back() {
  UIPage* previous = hide.Get();
  if (!previous) return;
  Hide();
  previous->ShowPrevent();
}

void UIPage::ShowPrevent() {
  Show();
  AnimateShowThis();
  Controller().Show(this);
}

void UIPage::ShowActive() {
  if (UIPageController::ActiveNow() == this) {
    if (canvas) canvas->SetBlocksRaycasts(true);
  } else {
    Hide();
  }
}

void UIPage::AnimateShowThis() {
  auto* screen = GetComponent<BaseScreen>();
  if (screen && screen->WithAnimation()) screen->Show();
}

void UIPage::AnimateHideThis(Action onFinish) {
  auto* screen = GetComponent<BaseScreen>();
  if (screen && screen->WithAnimation()) {
    screen->Hide(std::move(onFinish));
  } else {
    Invoke(onFinish);
  }
}

}  // namespace LoomwingMods::UI
