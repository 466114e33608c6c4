#include "platform/ui/CanvasGroup.h"

#include "platform/scene/MainThread.h"
#include "platform/ui/Dirty.h"

namespace Platform::UI {

void CanvasGroup::SetAlpha(float alpha) {
  MainThread::Check("CanvasGroup::SetAlpha");
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Dirty::Mark();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  MainThread::Check("CanvasGroup::SetBlocksRaycasts");
  blocksRaycasts_ = value;
}

void CanvasGroup::SetInteractable(bool value) {
  MainThread::Check("CanvasGroup::SetInteractable");
  interactable_ = value;
}

void CanvasGroup::OnEnable() { Dirty::Mark(); }
void CanvasGroup::OnDisable() { Dirty::Mark(); }

}  // namespace Platform::UI
