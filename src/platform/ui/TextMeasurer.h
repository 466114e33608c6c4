#pragma once
// The measurer every label lays out with: the host installs the font-backed one; until then
// (and in tests) the fixed-width one. Changing it makes every label lay out again.
// Main thread only.
#include <cstdint>
#include <memory>

#include "platform/ui/ITextMeasurer.h"

namespace Platform::UI {

class TextMeasurer {
 public:
  static ITextMeasurer& Get();
  static void Set(std::shared_ptr<ITextMeasurer> measurer);
  static void ResetToDefault();
  static std::uint64_t Generation();
};

}  // namespace Platform::UI
