// assets/scene.json: a broken or hostile file must still give usable settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/log/Log.h"
#include "scene/SceneSettings.h"

namespace {

bool IsDuration(float seconds) { return std::isfinite(seconds) && seconds >= 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Platform::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto settings = LoomwingMods::SceneSetup::SceneSettings::FromJsonText(text);
  // Times drive timers and tweens: none may be negative, infinite or not a number.
  Fuzz::Require(IsDuration(settings.popupDelay), "the popup delay is a duration");
  Fuzz::Require(IsDuration(settings.nativeStartDelay), "the native ad delay is a duration");
  Fuzz::Require(IsDuration(settings.savingDelay), "the saving delay is a duration");
  Fuzz::Require(IsDuration(settings.animationDuration), "the animation duration is a duration");
  Fuzz::Require(std::isfinite(settings.slideDistance), "the slide distance is a number");
  return 0;
}
