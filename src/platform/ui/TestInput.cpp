#include "platform/ui/TestInput.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

Vec2 TestInput::CenterOf(const Component& component) {
  return RectTransform::Of(component.Object()).ScreenRect().Center();
}

void TestInput::TapAt(Vec2 position) {
  Input& input = Input::Current();
  input.InjectPointerDown(position);
  input.InjectPointerUp(position);
}

void TestInput::Tap(const Component& component) {
  Input& input = Input::Of(component.GetScene());
  Vec2 center = CenterOf(component);
  input.InjectPointerDown(center);
  input.InjectPointerUp(center);
}

void TestInput::Scroll(const Component& component, float notches) {
  Input& input = Input::Of(component.GetScene());
  input.InjectPointerMove(CenterOf(component));
  input.InjectWheel(notches);
}

void TestInput::Drag(Vec2 from, Vec2 to, int steps) {
  Input& input = Input::Current();
  steps = std::max(1, steps);
  input.InjectPointerDown(from);
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    input.InjectPointerMove(from + (to - from) * t);
  }
  input.InjectPointerUp(to);
}

void TestInput::PressBack() { Input::Current().InjectBackKey(); }

}  // namespace Platform::UI
