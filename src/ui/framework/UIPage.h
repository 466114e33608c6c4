#pragma once
// A screen's page: activates and deactivates the screen's object, remembers the page it was
// shown over (so going back returns there), steps back on the back key, and reports every
// page that becomes current to the page-stack service.
#include "core/interfaces/Action.h"
#include "core/interfaces/IUIPageController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace LoomwingMods::UI {

class UIPage : public Platform::Component {
 public:
  // Scene settings.
  bool hideIsByEscape = false;
  bool deactivateIsStart = true;

  // In place of the current page (false) or laid over it (true).
  void ShowThis(bool withoutHide);
  void Show();
  void Hide();
  void Back();
  void ShowPrevent();
  void ShowActive();

  UIPage* Previous() const { return hide.Get(); }
  // Where Back returns to, for a navigation that knows better than the history.
  void RememberPrevious(UIPage* page) { hide = page; }

 protected:
  virtual void Initialize();
  void OnStart() override;
  void OnFrame() override;

 private:
  void AnimateShowThis();
  void AnimateHideThis(Action onFinish);
  void ShowThisInternal(UIPage* page, bool withoutHide);
  Locator::Interfaces::IUIPageController& Controller();

  Platform::Ref<UIPage> hide;
  Platform::UI::CanvasGroup* canvas = nullptr;
  Locator::Interfaces::IUIPageController* uiPageController = nullptr;
  // Shown by the app before its own start hook ran (the consent page during start-up):
  // then the start hook must not hide it again.
  bool shownBeforeStart = false;
  bool initialized = false;
  bool startRan = false;
};

}  // namespace LoomwingMods::UI
