#pragma once
// Whether anything visible has changed since the last drawn frame. Every widget setter,
// activation change, tween step and scroll marks it; the renderer draws only when it is set
// and clears it after drawing. Starts marked, so the first frame is always drawn.
// Thread-safe (an atomic flag), though widgets are only changed on the main thread.
namespace Platform::UI {

class Dirty {
 public:
  static void Mark();
  static bool IsDirty();
  static void Clear();
};

}  // namespace Platform::UI
