#pragma once
// The saving popup's view: a text whose dots keep moving while the manual install runs, and, for
// an import that takes longer than a moment, a bar and a line of how much is written. The
// animator is not a scene setting; the view finds it on its own object or below.
#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::LoadingScreen {
class LoadingTextAnimator;
}

namespace LoomwingMods::UI::SavingScreen {

class SavingScreenView : public BaseScreenView {
 public:
  static constexpr const char* kProgressPhrase = "saving_progress";
  static constexpr const char* kKilobytesPhrase = "size_kb";
  static constexpr const char* kMegabytesPhrase = "size_mb";

  // Restarts the animation (a running one is stopped first).
  void AnimateText();
  // Stops it; the text keeps what it shows.
  void StopAnimateText();

  LoadingScreen::LoadingTextAnimator* SavingTextAnimator() const { return savingTextAnimator.Get(); }

  // Scene settings: the progress bar (its fill and the object holding bar and line) and the line.
  Platform::Ref<Platform::SceneObject> progressGroup;
  Platform::Ref<Platform::UI::Image> progressFill;
  Platform::Ref<Platform::UI::RichTextLabel> progressText;

  void ShowProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal);
  void HideProgress();

 protected:
  void OnCreate() override;

 private:
  Platform::Ref<LoadingScreen::LoadingTextAnimator> savingTextAnimator;
};

}  // namespace LoomwingMods::UI::SavingScreen
