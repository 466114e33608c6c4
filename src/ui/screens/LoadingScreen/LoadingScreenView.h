#pragma once
// The loading screen's widgets: the progress bar, the percentage, the start button and the
// themed marker that travels with the progress.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::LoadingScreen {

class LoadingScreenView : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Image> progressFill;
  Platform::Ref<Platform::UI::RichTextLabel> loadingText;
  Platform::Ref<Platform::UI::Button> startButton;
  // The marker's final vertical position, in its parent's layout coordinates.
  float loomwingEndPos = 0.0f;
  Platform::Ref<Platform::UI::RectTransform> loomwingImage;

  Platform::UI::Image* ProgressFill() const { return progressFill.Get(); }
  Platform::UI::RichTextLabel* LoadingText() const { return loadingText.Get(); }
  Platform::UI::Button* StartButton() const { return startButton.Get(); }
  float LoomwingEndPos() const { return loomwingEndPos; }
  Platform::UI::RectTransform* LoomwingImage() const { return loomwingImage.Get(); }
};

}  // namespace LoomwingMods::UI::LoadingScreen
