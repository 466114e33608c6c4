#include "ui/screens/SavingScreen/SavingScreenView.h"

#include <algorithm>
#include <cstdio>

#include "localization/PhraseText.h"
#include "platform/log/Log.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"

namespace LoomwingMods::UI::SavingScreen {

using LoadingScreen::LoadingTextAnimator;

void SavingScreenView::OnCreate() {
  BaseScreenView::OnCreate();
  savingTextAnimator = GetComponentInChildren<LoadingTextAnimator>();
  if (!savingTextAnimator) Platform::Log::Warning("SavingScreenView: no LoadingTextAnimator on " + Object().Name());
}

void SavingScreenView::AnimateText() { Need(savingTextAnimator.Get()).StartTextAnimation(); }

void SavingScreenView::StopAnimateText() { Need(savingTextAnimator.Get()).StopTextAnimation(); }

}  // namespace LoomwingMods::UI::SavingScreen

namespace LoomwingMods::UI::SavingScreen {

namespace {

// "12.5 MB" from a megabyte on, "340 KB" below.
std::string Size(std::uint64_t bytes) {
  char number[32];
  if (bytes >= (1u << 20)) {
    std::snprintf(number, sizeof number, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return PhraseText(SavingScreenView::kMegabytesPhrase, {number});
  }
  std::snprintf(number, sizeof number, "%llu", static_cast<unsigned long long>((bytes + 1023) / 1024));
  return PhraseText(SavingScreenView::kKilobytesPhrase, {number});
}

}  // namespace

void SavingScreenView::ShowProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) {
  if (progressGroup) progressGroup->SetActive(true);
  const double share = bytesTotal == 0 ? 0.0 : static_cast<double>(bytesWritten) / static_cast<double>(bytesTotal);
  if (progressFill) progressFill->SetFillAmount(static_cast<float>(std::clamp(share, 0.0, 1.0)));
  if (progressText) progressText->SetText(PhraseText(kProgressPhrase, {Size(bytesWritten), Size(bytesTotal)}));
}

void SavingScreenView::HideProgress() {
  if (progressGroup) progressGroup->SetActive(false);
  if (progressFill) progressFill->SetFillAmount(0.0f);
}

}  // namespace LoomwingMods::UI::SavingScreen
