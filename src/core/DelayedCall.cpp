#include "core/DelayedCall.h"

namespace LoomwingMods::Core {

Platform::FrameTask DelayedCall(float delay, Action callback) {
  co_await Platform::WaitSeconds{delay};
  Invoke(callback);
}

Platform::FrameTask EndOfFrameCall(Action callback) {
  co_await Platform::EndOfFrame{};
  Invoke(callback);
}

}  // namespace LoomwingMods::Core
