#pragma once
// A screen's page: activates and deactivates the screen's object, goes back to the page before
// it on the page stack's trail, and reports every page that becomes current to the page-stack
// service. A page shown in place of another, or returned to, sets the banner by its view.
#include "core/interfaces/Action.h"
#include "core/interfaces/IUIPageController.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace LoomwingMods::UI {

class UIPage : public Platform::Component {
 public:
  // Scene settings.
  // Whether the back key steps back from this page (the window manager reads it).
  bool hideIsByEscape = false;
  bool deactivateIsStart = true;

  // In place of the current page (false) or laid over it (true).
  void ShowThis(bool withoutHide);
  void Show();
  // Deactivates the page; it stays on the trail (a page covered by another).
  void Hide();
  // Deactivates the page and takes it off the trail: nothing goes back to it any more.
  void Close();
  // From the current page to the page before it on the trail; nothing for any other page,
  // or when none is before it.
  void Back();
  void ShowPrevent();
  void ShowActive();

  // The page Back returns to, or none.
  UIPage* Previous();
  // Whether the app has shown the page: the scene's build makes every page active once before
  // its start hook hides it, which is no showing.
  bool IsShownByTheApp() const { return startRan || shownBeforeStart; }

 protected:
  virtual void Initialize();
  void OnStart() override;

 private:
  void AnimateShowThis();
  void AnimateHideThis(Action onFinish);
  void ShowThisInternal(UIPage* page, bool withoutHide);
  void FollowBanner();
  Locator::Interfaces::IUIPageController& Controller();

  Platform::UI::CanvasGroup* canvas = nullptr;
  Locator::Interfaces::IUIPageController* uiPageController = nullptr;
  // Shown by the app before its own start hook ran (the consent page during start-up):
  // then the start hook must not hide it again.
  bool shownBeforeStart = false;
  bool initialized = false;
  bool startRan = false;
};

}  // namespace LoomwingMods::UI
