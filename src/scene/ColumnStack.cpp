#include "scene/ColumnStack.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void ColumnStack::StackIfChanged() {
  const std::vector<Platform::SceneObject*> children = Object().Children();
  std::vector<bool> shown;
  shown.reserve(children.size());
  for (const auto* child : children) shown.push_back(child->ActiveSelf());
  if (shown == stacked) return;
  stacked = shown;
  float fromTop = 0.0f;
  for (auto* child : children) {
    if (!child->ActiveSelf()) continue;
    auto& rect = Platform::UI::RectTransform::Of(*child);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -fromTop});
    fromTop += rect.SizeDelta().y + gap;
  }
}

}  // namespace LoomwingMods::SceneSetup
