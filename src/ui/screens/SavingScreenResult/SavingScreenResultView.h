#pragma once
// A result popup: a text and an OK button that is shown only for a successful outcome.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::SavingScreenResult {

class SavingScreenResultView : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::RichTextLabel> resultText;
  Platform::Ref<Platform::UI::Button> okBtn;

  Platform::UI::RichTextLabel* ResultText() const { return resultText.Get(); }
  Platform::UI::Button* OkBtn() const { return okBtn.Get(); }

  // The OK button's object is active exactly for success; the text stays as it is.
  void SetButtonOkState(bool isSuccessful);
};

}  // namespace LoomwingMods::UI::SavingScreenResult
