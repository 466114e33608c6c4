#pragma once
// Real input for tests and the headless tour: each call queues pointer, wheel or key events
// in the scene's input system, exactly as the host does; run a frame to process them.
// Positions are screen pixels (origin bottom left).
#include "platform/ui/Vec2.h"

namespace Platform {
class Component;
class Scene;
}  // namespace Platform

namespace Platform::UI {

class TestInput {
 public:
  // Press and release at one position (in Scene::Current()).
  static void TapAt(Vec2 position);
  // Press and release at the centre of the component's rectangle (in its scene).
  static void Tap(const Component& component);
  // Moves the pointer to the centre of the component's rectangle and turns the wheel.
  static void Scroll(const Component& component, float notches);
  // Press at `from`, move to `to` in `steps` moves, release there.
  static void Drag(Vec2 from, Vec2 to, int steps = 4);
  static void PressBack();
  static Vec2 CenterOf(const Component& component);
};

}  // namespace Platform::UI
