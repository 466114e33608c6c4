#include "ui/framework/UIPage.h"

#include "ui/framework/BaseScreen.h"
#include "ui/framework/BaseScreenView.h"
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
  if (page && page != this && !withoutHide) page->Hide();
  Show();
  if (!withoutHide) FollowBanner();
}

void UIPage::Show() {
  if (!startRan) shownBeforeStart = true;
  Object().SetActive(true);
}

void UIPage::Hide() { Object().SetActive(false); }

void UIPage::Close() {
  Hide();
  Controller().Remove(this);
}

UIPage* UIPage::Previous() { return Controller().Below(this); }

void UIPage::Back() {
  // Only the current page goes back: a late close of a page the user already left must not
  // bring anything back.
  if (UIPageController::ActiveNow() != this) return;
  UIPage* previous = Previous();
  if (!previous) return;
  Close();
  previous->ShowPrevent();
}

void UIPage::ShowPrevent() {
  Show();
  AnimateShowThis();
  Controller().Show(this);
  FollowBanner();
}

void UIPage::FollowBanner() {
  if (auto* view = GetComponent<BaseScreenView>()) view->ApplyBanner();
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
