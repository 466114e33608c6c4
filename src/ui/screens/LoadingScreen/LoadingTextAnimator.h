#pragma once
// Animates one, two, three and no dots behind a translated text on the label of its own
// object. The dots cycle goes on where it stopped when the animation is started again.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::UI::LoadingScreen {

class LoadingTextAnimator : public Platform::Component {
 public:
  // Scene settings.
  std::string localizationKey;
  float delay = 1.0f;

  void StartTextAnimation();
  void StopTextAnimation();
  // Takes the translation of localizationKey; keeps the previous text when there is none.
  void UpdateLocalizedStr();

  const std::string& LocalizedStr() const { return localizedStr; }
  int Counter() const { return counter; }
  bool IsAnimating() const { return dotsTask.IsRunning(); }

 protected:
  void OnCreate() override;

 private:
  Platform::FrameTask DotsTask();
  void StepDots();

  Platform::Ref<Platform::UI::RichTextLabel> targetText;
  std::string localizedStr;
  std::string suffix;
  int counter = 0;
  Platform::TaskHandle dotsTask;
};

}  // namespace LoomwingMods::UI::LoadingScreen
