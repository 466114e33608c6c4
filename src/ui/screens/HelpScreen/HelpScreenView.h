#pragma once
// The instructions screen's widgets beyond the header and close bar: the policy button.
// The instructions themselves are scene content.
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace LoomwingMods::UI::HelpScreen {

class HelpScreenView : public BaseScreenViewWithClose {
 public:
  // Scene setting.
  ButtonRef policyBtn;

  Platform::UI::Button* PolicyBtn() const { return policyBtn.Get(); }
};

}  // namespace LoomwingMods::UI::HelpScreen
