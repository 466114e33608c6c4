#pragma once
// The trail of pages the user went through and the class-wide current page, its last entry.
// Returning to a page on the trail cuts the trail back to it, and a closed page leaves it, so
// going back never loops and never reaches a screen that was closed.
#include <vector>

#include "core/interfaces/IUIPageController.h"
#include "platform/scene/Ref.h"

namespace LoomwingMods::UI {

class UIPage;

class UIPageController : public Locator::Interfaces::IUIPageController {
 public:
  explicit UIPageController(int maxCount) : maxCountShowed(maxCount) {}

  // The page most recently shown, or none.
  static UIPage* ActiveNow() { return activeNow.Get(); }

  void Show(UIPage* show) override;
  void Hide() override;
  void Remove(UIPage* page) override;
  UIPage* Below(const UIPage* page) const override;

  std::size_t HistorySize() const { return showed.size(); }
  UIPage* HistoryAt(std::size_t index) const { return showed[index].Get(); }
  std::string ToString() const { return "UIPageController"; }

 private:
  void DropGonePages();
  void UpdateActiveNow();

  static inline Platform::Ref<UIPage> activeNow;
  std::vector<Platform::Ref<UIPage>> showed;
  int maxCountShowed;
};

}  // namespace LoomwingMods::UI
