#include "ui/screens/PrivacyScreen/PrivacyScreenView.h"

#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI::PrivacyScreen {

void PrivacyScreenView::UpdateLayout() { Need(descriptionScrollRect.Get()).SetVerticalNormalizedPosition(1.0f); }

}  // namespace LoomwingMods::UI::PrivacyScreen
