#pragma once
// The saving popup's view: a text whose dots keep moving while the manual install runs. The
// animator is not a scene setting; the view finds it on its own object or below.
#include "platform/scene/Ref.h"
#include "ui/framework/BaseScreenView.h"

class LoadingTextAnimator;

namespace LoomwingMods::UI::SavingScreen {

class SavingScreenView : public BaseScreenView {
 public:
  // Restarts the animation (a running one is stopped first).
  void AnimateText();
  // Stops it; the text keeps what it shows.
  void StopAnimateText();

  LoadingTextAnimator* SavingTextAnimator() const { return savingTextAnimator.Get(); }

 protected:
  void OnCreate() override;

 private:
  Platform::Ref<LoadingTextAnimator> savingTextAnimator;
};

}  // namespace LoomwingMods::UI::SavingScreen
