#include "scene/LineBoundaryFitter.h"

namespace LoomwingMods::SceneSetup {

void LineBoundaryFitter::FitIfChanged() {
  auto* text = label.Get();
  auto* view = viewport.Get();
  auto* box = GetComponent<Platform::UI::RectTransform>();
  if (!text || !view || !box) return;
  const Key now{text->Version(), text->Transform().WorldRect().w, text->Transform().ScaleFactor(),
                box->WorldRect().h};
  if (now == fitted) return;
  fitted = now;
  const float height = WholeLines(*text, now.boxHeight);
  view->SetOffsetMin({view->OffsetMin().x, now.boxHeight - height});
}

float LineBoundaryFitter::WholeLines(const Platform::UI::RichTextLabel& text, float boxHeight) const {
  float shown = 0.0f;
  for (const auto& line : text.Layout().Lines()) {
    const float bottom = textTop + line.top + line.height;
    if (bottom > boxHeight) return shown > 0.0f ? shown : boxHeight;
    shown = bottom;
  }
  return boxHeight;  // it all fits
}

}  // namespace LoomwingMods::SceneSetup
