#pragma once
// A callback without arguments or result that may be absent.
#include <functional>

namespace LoomwingMods {

using Action = std::function<void()>;

// Runs `action` when it is present.
inline void Invoke(const Action& action) {
  if (action) action();
}

}  // namespace LoomwingMods
