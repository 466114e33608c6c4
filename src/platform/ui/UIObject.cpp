#include "platform/ui/UIObject.h"

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"

namespace Platform::UI {

RectTransform& CreateUIObject(Scene& scene, std::string name, SceneObject* parent) {
  SceneObject& object = scene.CreateObject(std::move(name), parent);
  return object.AddComponent<RectTransform>();
}

RectTransform& PlaceUIObject(Scene& scene, std::string name, SceneObject& parent, Vec2 anchor, Vec2 pivot, Vec2 offset,
                             Vec2 size) {
  RectTransform& rect = CreateUIObject(scene, std::move(name), &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(offset);
  rect.SetSizeDelta(size);
  return rect;
}

RichTextLabel& AddTextLabel(SceneObject& object, std::string text, float size, Color color) {
  auto& label = object.AddComponent<RichTextLabel>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  return label;
}

}  // namespace Platform::UI
