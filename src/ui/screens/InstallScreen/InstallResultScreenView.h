#pragma once
// The install result screen's widgets: besides rate (shown after a success only) and back, the
// way back to the catalogue, and what became of the install: a title, a check mark or a failure
// mark, a headline shown on failure, the text, a "Details" button on failure that shows the
// installer's own words in small print, after a manual install that worked, the way to turn the
// add-on on in a world (and, when it was an update, to undo it), and after an automatic install
// that did not reach the game, the manual install.
#include "localization/LocalizedRichText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/screens/InstallScreen/InstallScreenViewBase.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallResultScreenView : public InstallScreenViewBase {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Button> backToModsButton;
  Platform::Ref<LocalizedRichText> titleText;
  Platform::Ref<Platform::SceneObject> successIcon;
  Platform::Ref<Platform::SceneObject> failureIcon;
  Platform::Ref<LocalizedRichText> headlineText;
  Platform::Ref<LocalizedRichText> resultText;
  Platform::Ref<Platform::UI::RichTextLabel> reasonText;
  Platform::Ref<Platform::UI::Button> detailsButton;
  Platform::Ref<LocalizedRichText> detailsCaption;
  Platform::Ref<Platform::UI::Button> worldButton;
  Platform::Ref<Platform::UI::Button> manualButton;
  Platform::Ref<Platform::UI::Button> undoButton;

  Platform::UI::Button* BackToModsButton() const { return backToModsButton.Get(); }
  LocalizedRichText* TitleText() const { return titleText.Get(); }
  Platform::SceneObject* SuccessIcon() const { return successIcon.Get(); }
  Platform::SceneObject* FailureIcon() const { return failureIcon.Get(); }
  LocalizedRichText* HeadlineText() const { return headlineText.Get(); }
  LocalizedRichText* ResultText() const { return resultText.Get(); }
  Platform::UI::RichTextLabel* ReasonText() const { return reasonText.Get(); }
  Platform::UI::Button* DetailsButton() const { return detailsButton.Get(); }
  LocalizedRichText* DetailsCaption() const { return detailsCaption.Get(); }
  Platform::UI::Button* WorldButton() const { return worldButton.Get(); }
  Platform::UI::Button* ManualButton() const { return manualButton.Get(); }
  Platform::UI::Button* UndoButton() const { return undoButton.Get(); }
};

}  // namespace LoomwingMods::UI::InstallScreen
