#pragma once
// The frame task behind every deferred call: wait, then run the callback when present.
#include "core/interfaces/Action.h"
#include "platform/scene/FrameTask.h"

namespace LoomwingMods::Core {

Platform::FrameTask DelayedCall(float delay, Action callback);
Platform::FrameTask EndOfFrameCall(Action callback);

}  // namespace LoomwingMods::Core
