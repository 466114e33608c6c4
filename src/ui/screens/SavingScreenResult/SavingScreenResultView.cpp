#include "ui/screens/SavingScreenResult/SavingScreenResultView.h"

#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI::SavingScreenResult {

void SavingScreenResultView::SetButtonOkState(bool isSuccessful) {
  Need(okBtn.Get()).Object().SetActive(isSuccessful);
}

}  // namespace LoomwingMods::UI::SavingScreenResult
