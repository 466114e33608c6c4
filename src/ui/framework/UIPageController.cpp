#include "ui/framework/UIPageController.h"

#include "platform/log/Log.h"
#include "ui/framework/UIPage.h"

namespace LoomwingMods::UI {

void UIPageController::Show(UIPage* show) {
  Platform::Log::Info("Page -> " + (show ? show->ToString() : std::string()));
  if (showed.size() > static_cast<std::size_t>(maxCountShowed)) {
    auto last = showed.back();
    showed.clear();
    showed.push_back(last);
  }
  showed.emplace_back(show);
  activeNow = show;
}

void UIPageController::Hide() {
  // Callers only hide after showing a page over another, so at least two entries exist;
  // with fewer, the history simply empties.
  if (!showed.empty()) showed.pop_back();
  activeNow = showed.empty() ? Platform::Ref<UIPage>() : showed.back();
}

}  // namespace LoomwingMods::UI
