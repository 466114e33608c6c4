#pragma once
// Makes a UI object: a scene object with its RectTransform (every UI object has exactly one);
// the small placement and label helpers the platform's own screens (test ads, review dialog,
// widget sample) share.
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Vec2.h"

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace Platform::UI {

class RectTransform;
class RichTextLabel;

RectTransform& CreateUIObject(Scene& scene, std::string name, SceneObject* parent = nullptr);

// A UI object anchored at one point of its parent (fractions of it), with its pivot, its
// offset from that point and its size (layout units, y up).
RectTransform& PlaceUIObject(Scene& scene, std::string name, SceneObject& parent, Vec2 anchor, Vec2 pivot, Vec2 offset,
                             Vec2 size);

// A label on `object` with this text, size and colour.
RichTextLabel& AddTextLabel(SceneObject& object, std::string text, float size, Color color);

}  // namespace Platform::UI
