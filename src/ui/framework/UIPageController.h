#pragma once
// The page history and the class-wide current page. Going back does not pop the history:
// each page remembers its own predecessor, and the page returned to is appended again.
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

  std::size_t HistorySize() const { return showed.size(); }
  UIPage* HistoryAt(std::size_t index) const { return showed[index].Get(); }
  std::string ToString() const { return "UIPageController"; }

 private:
  static inline Platform::Ref<UIPage> activeNow;
  std::vector<Platform::Ref<UIPage>> showed;
  int maxCountShowed;
};

}  // namespace LoomwingMods::UI
