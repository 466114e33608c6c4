#include "platform/ui/TextMeasurer.h"

#include "platform/ui/Dirty.h"
#include "platform/ui/FixedWidthTextMeasurer.h"

namespace Platform::UI {
namespace {

struct Holder {
  std::shared_ptr<ITextMeasurer> measurer = std::make_shared<FixedWidthTextMeasurer>();
  std::uint64_t generation = 1;
};

Holder& Current() {
  static Holder holder;
  return holder;
}

}  // namespace

ITextMeasurer& TextMeasurer::Get() { return *Current().measurer; }

void TextMeasurer::Set(std::shared_ptr<ITextMeasurer> measurer) {
  if (!measurer) measurer = std::make_shared<FixedWidthTextMeasurer>();
  Current().measurer = std::move(measurer);
  ++Current().generation;
  Dirty::Mark();
}

void TextMeasurer::ResetToDefault() { Set(nullptr); }

std::uint64_t TextMeasurer::Generation() { return Current().generation; }

}  // namespace Platform::UI
