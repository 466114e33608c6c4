/*
 * Marks the UI dirty whenever clipping starts or stops.
 */
#include "platform/ui/RectMask.h"

#include "platform/ui/Dirty.h"

namespace Platform::UI {

void RectMask::OnEnable() { Dirty::Mark(); }
void RectMask::OnDisable() { Dirty::Mark(); }

}  // namespace Platform::UI
