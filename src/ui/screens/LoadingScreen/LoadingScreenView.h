#pragma once
// The loading screen's widgets: the progress bar, the percentage, the start button and the
// themed marker that travels with the progress.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "localization/LocalizedRichText.h"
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
  // The hint under the bar, and what it says once the start button shows.
  Platform::Ref<LocalizedRichText> hintText;
  std::string readyHintPhrase = "loading_hint_ready";

  Platform::UI::Image* ProgressFill() const { return progressFill.Get(); }
  Platform::UI::RichTextLabel* LoadingText() const { return loadingText.Get(); }
  Platform::UI::Button* StartButton() const { return startButton.Get(); }
  float LoomwingEndPos() const { return loomwingEndPos; }
  Platform::UI::RectTransform* LoomwingImage() const { return loomwingImage.Get(); }
  LocalizedRichText* HintText() const { return hintText.Get(); }
};

}  // namespace LoomwingMods::UI::LoadingScreen
