#pragma once
// The widgets of the screen an add-on file opens on: the file's mark (the file; installed; not
// installable or not installed), its name, its pieces, what an import would do (and then the
// installer's answer), Install, turning it on in a world once it is in the game, Cancel (Close
// once there is nothing left to cancel), the bar's back button, on a refusal "Details", which
// shows the installer's own words, and over the details a tap that shows what the check found,
// when it found something.
#include "localization/LocalizedRichText.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::AddonFileScreen {

class AddonFileScreenView : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::RichTextLabel> nameText;
  Platform::Ref<Platform::UI::RichTextLabel> piecesText;
  Platform::Ref<Platform::UI::RichTextLabel> planText;
  Platform::Ref<Platform::UI::Button> installButton;
  Platform::Ref<Platform::UI::Button> cancelButton;
  Platform::Ref<Platform::UI::Button> backButton;
  Platform::Ref<Platform::UI::Button> detailsButton;
  Platform::Ref<LocalizedRichText> detailsCaption;
  Platform::Ref<Platform::UI::Button> worldButton;
  Platform::Ref<Platform::UI::Button> checkDetailsButton;
  Platform::Ref<LocalizedRichText> cancelCaption;
  Platform::Ref<Platform::SceneObject> fileIcon;
  Platform::Ref<Platform::SceneObject> doneIcon;
  Platform::Ref<Platform::SceneObject> failedIcon;

  Platform::UI::RichTextLabel* NameText() const { return nameText.Get(); }
  Platform::UI::RichTextLabel* PiecesText() const { return piecesText.Get(); }
  Platform::UI::RichTextLabel* PlanText() const { return planText.Get(); }
  Platform::UI::Button* InstallButton() const { return installButton.Get(); }
  Platform::UI::Button* CancelButton() const { return cancelButton.Get(); }
  Platform::UI::Button* BackButton() const { return backButton.Get(); }
  Platform::UI::Button* DetailsButton() const { return detailsButton.Get(); }
  LocalizedRichText* DetailsCaption() const { return detailsCaption.Get(); }
  Platform::UI::Button* WorldButton() const { return worldButton.Get(); }
  Platform::UI::Button* CheckDetailsButton() const { return checkDetailsButton.Get(); }
  LocalizedRichText* CancelCaption() const { return cancelCaption.Get(); }
  Platform::SceneObject* FileIcon() const { return fileIcon.Get(); }
  Platform::SceneObject* DoneIcon() const { return doneIcon.Get(); }
  Platform::SceneObject* FailedIcon() const { return failedIcon.Get(); }
};

}  // namespace LoomwingMods::UI::AddonFileScreen
