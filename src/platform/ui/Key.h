#pragma once
// The keys the UI reacts to besides the back key: moving the keyboard focus (Tab, arrows),
// pressing the focused widget (Enter, Space) and scrolling (pages, ends).
namespace Platform::UI {

enum class Key { Tab, Up, Down, Left, Right, Enter, Space, PageUp, PageDown, Home, End };

}  // namespace Platform::UI
