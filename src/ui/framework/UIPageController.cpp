#include "ui/framework/UIPageController.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "ui/framework/UIPage.h"

namespace LoomwingMods::UI {

void UIPageController::Show(UIPage* show) {
  Platform::Log::Info("Page -> " + (show ? show->ToString() : std::string()));
  DropGonePages();
  auto found = std::find_if(showed.begin(), showed.end(), [show](const auto& entry) { return entry.Get() == show; });
  if (found != showed.end()) {
    // Back on a page of the trail: the pages after it are left behind, and none stays up.
    std::vector<Platform::Ref<UIPage>> left(found + 1, showed.end());
    showed.erase(found + 1, showed.end());
    for (auto& page : left) {
      if (page && page.Get() != show) page->Hide();
    }
  } else {
    if (showed.size() > static_cast<std::size_t>(maxCountShowed)) {
      auto last = showed.back();
      showed.clear();
      showed.push_back(last);
    }
    showed.emplace_back(show);
  }
  UpdateActiveNow();
}

void UIPageController::Hide() {
  // Callers only hide after showing a page over another, so at least two entries exist;
  // with fewer, the trail simply empties.
  if (!showed.empty()) showed.pop_back();
  UpdateActiveNow();
}

void UIPageController::Remove(UIPage* page) {
  std::erase_if(showed, [page](const auto& entry) { return entry.Get() == page; });
  DropGonePages();
  UpdateActiveNow();
}

UIPage* UIPageController::Below(const UIPage* page) const {
  for (std::size_t i = 1; i < showed.size(); ++i) {
    if (showed[i].Get() == page) return showed[i - 1].Get();
  }
  return nullptr;
}

void UIPageController::DropGonePages() {
  std::erase_if(showed, [](const auto& entry) { return !entry; });
}

void UIPageController::UpdateActiveNow() {
  activeNow = showed.empty() ? Platform::Ref<UIPage>() : showed.back();
}

}  // namespace LoomwingMods::UI
