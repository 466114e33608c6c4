#include "platform/host/RenderStage.h"

#include "platform/ui/Dirty.h"

namespace Platform::Host {

std::optional<double> RenderStage::NextWakeTime(double now) const {
  if (UI::Dirty::IsDirty()) return now;
  return std::nullopt;
}

}  // namespace Platform::Host
