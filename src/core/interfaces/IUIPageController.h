#pragma once

namespace LoomwingMods::UI {
class UIPage;
}

namespace LoomwingMods::Locator::Interfaces {

class IUIPageController {
 public:
  virtual ~IUIPageController() = default;
  virtual void Show(UI::UIPage* page) = 0;
  virtual void Hide() = 0;
};

}  // namespace LoomwingMods::Locator::Interfaces
