#include "scene/SameSizeFitter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "scene/TitleFitter.h"

namespace LoomwingMods::SceneSetup {

std::vector<SameSizeFitter::Fitted> SameSizeFitter::Now() const {
  std::vector<Fitted> now;
  for (const auto& label : labels) {
    const auto* text = label.Get();
    now.push_back(text ? Fitted{text->Version(), text->Transform().WorldRect().w} : Fitted{});
  }
  return now;
}

void SameSizeFitter::FitIfChanged() {
  if (Now() == fitted) return;
  float size = fullSize;
  for (const auto& label : labels) {
    if (auto* text = label.Get()) {
      TitleFitter::FitToWidth(*text, fullSize, smallestSize);
      size = std::min(size, text->FontSize());
    }
  }
  for (const auto& label : labels) {
    if (auto* text = label.Get()) text->SetFontSize(size);
  }
  fitted = Now();
}

}  // namespace LoomwingMods::SceneSetup
