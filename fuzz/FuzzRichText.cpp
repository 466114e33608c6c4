// Label texts with markup: phrases come from language files and downloaded texts. The first
// bytes choose the label's box and style, the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/ui/FixedWidthTextMeasurer.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/TextLayout.h"

namespace {

using namespace Platform::UI;

// ParamsFrom reads indices 0 to 3, so this count has to grow with any byte it starts to use.
constexpr std::size_t kParamBytes = 4;

// The caller must supply at least kParamBytes bytes. Box sides run from 0 to 1020 in steps of 4,
// so an empty box is tried too.
TextLayoutParams ParamsFrom(const std::uint8_t* bytes) {
  TextLayoutParams params;
  params.boxWidth = static_cast<float>(bytes[0]) * 4.0f;
  params.boxHeight = static_cast<float>(bytes[1]) * 4.0f;
  // One byte carries four choices: 23 (binary 10111) sets wrap and bold, then gives 5 % 3 = 2 for
  // horizontal and 1 % 3 = 1 for vertical.
  params.wrap = (bytes[2] & 1) != 0;
  params.baseBold = (bytes[2] & 2) != 0;
  params.horizontal = static_cast<HorizontalAlignment>((bytes[2] >> 2) % 3);
  params.vertical = static_cast<VerticalAlignment>((bytes[2] >> 4) % 3);
  // The added 1 keeps the base size between 1 and 256, since CheckRuns rejects a size of zero.
  params.baseSize = 1.0f + static_cast<float>(bytes[3]);
  return params;
}

void CheckRuns(const ParsedText& parsed) {
  for (const auto& run : parsed.runs) {
    Fuzz::Require(!run.text.empty(), "no empty runs");
    Fuzz::Require(std::isfinite(run.size) && run.size > 0, "every run has a usable size");
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a huge
    // number and fail.
    Fuzz::Require(run.link >= -1 && run.link < static_cast<int>(parsed.linkIds.size()), "links point at their ids");
  }
}

void CheckLayout(const TextLayout& layout, const ParsedText& parsed) {
  Fuzz::Require(std::isfinite(layout.Width()) && std::isfinite(layout.Height()), "the text has a size");
  for (const auto& piece : layout.Pieces()) {
    Fuzz::Require(std::isfinite(piece.x) && std::isfinite(piece.top) && std::isfinite(piece.baseline),
                  "every piece has a place");
    Fuzz::Require(piece.link < static_cast<int>(parsed.linkIds.size()), "pieces link to known ids");
    // Probes the middle of the piece; finding no link there is accepted.
    if (auto link = layout.LinkAt(piece.x + piece.width / 2, piece.top + piece.lineHeight / 2)) {
      Fuzz::Require(*link >= 0 && *link < static_cast<int>(parsed.linkIds.size()), "a tap finds a known link");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Exactly four bytes pass, which checks the empty text.
  if (size < kParamBytes) return 0;
  const TextLayoutParams params = ParamsFrom(data);
  const std::string_view text(reinterpret_cast<const char*>(data + kParamBytes), size - kParamBytes);

  const ParsedText parsed = RichTextMarkup::Parse(text, params.baseSize, params.baseBold);
  CheckRuns(parsed);
  Fuzz::Require(parsed.PlainText().size() <= text.size(), "markup adds no text");

  FixedWidthTextMeasurer measurer;
  CheckLayout(TextLayout::Build(parsed, params, measurer), parsed);
  CheckLayout(TextLayout::Build(RichTextMarkup::Plain(text, params.baseSize, params.baseBold), params, measurer),
              parsed);
  return 0;
}
