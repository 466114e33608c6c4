#pragma once

namespace LoomwingMods::UI {
class UIPage;
}

namespace LoomwingMods::Locator::Interfaces {

// The trail of pages the user went through, the current one last.
class IUIPageController {
 public:
  virtual ~IUIPageController() = default;
  // A page already on the trail is returned to (the pages after it leave the trail);
  // any other page is appended.
  virtual void Show(UI::UIPage* page) = 0;
  // The last page leaves the trail.
  virtual void Hide() = 0;
  // A closed page leaves the trail wherever it is, so nothing returns to it.
  virtual void Remove(UI::UIPage* page) = 0;
  // The page before `page` on the trail, or none (`page` is the first or not on it).
  virtual UI::UIPage* Below(const UI::UIPage* page) const = 0;
};

}  // namespace LoomwingMods::Locator::Interfaces
