#pragma once
// The description screen of one add-on: which add-on it describes, the button that starts its
// install (captioned to fit what is installed), the state line, and the buttons that remove the
// add-on or turn it on in a world (shown while the game folder holds it), and the one that puts
// back the version an update replaced (while the history keeps it). The texts and pictures are
// scene content.
#include "localization/LocalizedRichText.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class AppDescriptionScreenView : public BaseScreenViewWithClose {
 public:
  // Scene settings.
  int modId = 0;
  ButtonRef installButton;
  Platform::Ref<LocalizedRichText> installCaption;
  Platform::Ref<LocalizedRichText> stateText;
  ButtonRef removeButton;
  ButtonRef worldButton;
  ButtonRef backButton;
  Platform::Ref<LocalizedRichText> backCaption;
  // The description's panel and the state line, which rise by roomForBack while the back button shows.
  Platform::Ref<Platform::UI::RectTransform> descriptionPanel;
  Platform::Ref<Platform::UI::RectTransform> stateLine;
  float roomForBack = 0;

  int ModId() const { return modId; }
  Platform::UI::Button* InstallButton() const { return installButton.Get(); }
  LocalizedRichText* InstallCaption() const { return installCaption.Get(); }
  LocalizedRichText* StateText() const { return stateText.Get(); }
  Platform::UI::Button* RemoveButton() const { return removeButton.Get(); }
  Platform::UI::Button* WorldButton() const { return worldButton.Get(); }
  Platform::UI::Button* BackButton() const { return backButton.Get(); }
  LocalizedRichText* BackCaption() const { return backCaption.Get(); }

  // The page keeps its long description while there is no back button to make room for.
  void LeaveRoomForBack(bool room) {
    if (raised == room) return;
    raised = room;
    const Platform::UI::Vec2 by{0, room ? roomForBack : -roomForBack};
    if (auto* panel = descriptionPanel.Get()) panel->SetOffsetMin(panel->OffsetMin() + by);
    if (auto* state = stateLine.Get()) state->SetAnchoredPosition(state->AnchoredPosition() + by);
  }

 private:
  bool raised = false;
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
