#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"

#include "platform/localization/Localization.h"

namespace LoomwingMods::UI::LoadingScreen {

void LoadingTextAnimator::OnCreate() { targetText = GetComponent<Platform::UI::RichTextLabel>(); }

void LoadingTextAnimator::StartTextAnimation() {
  StopTextAnimation();
  UpdateLocalizedStr();
  dotsTask = StartTask(DotsTask());
}

void LoadingTextAnimator::StopTextAnimation() {
  if (!dotsTask.IsRunning()) return;
  dotsTask.Stop();
  dotsTask = {};
}

void LoadingTextAnimator::UpdateLocalizedStr() {
  if (auto translation = Platform::Localization::Localization::Instance().Translate(localizationKey)) {
    localizedStr = *translation;
  }
}

Platform::FrameTask LoadingTextAnimator::DotsTask() {
  while (true) {
    StepDots();
    co_await Platform::WaitSeconds{delay};
  }
}

void LoadingTextAnimator::StepDots() {
  ++counter;
  if (counter >= 4) {
    counter = 0;
    suffix.clear();
  } else {
    suffix += ".";
  }
  if (targetText) targetText->SetText(localizedStr + suffix);
}

}  // namespace LoomwingMods::UI::LoadingScreen
