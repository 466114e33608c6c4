#pragma once
// Inline markup of rich-text labels, parsed into styled runs:
//   <b>…</b>                      bold
//   <color=#RRGGBB[AA]>…</color>  colour (also quoted, or one of: white black red green blue
//                                 yellow orange grey)
//   <size=N>…</size>              font size N layout units (N% of the label's size, +N / -N
//                                 relative to it)
//   <link="id">…</link>           a link; links are numbered in document order
//   <u>…</u>                      underline;  <i>…</i> accepted, drawn upright;  <br> a line break
// Tags nest; a closing tag ends the innermost open tag of its kind and a stray one is dropped.
// Anything that is not one of these tags ("a < b", "<3", "<unknown>", a bad value) is shown as
// text, so no text is ever lost.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace Platform::UI {

struct TextRun {
  std::string text;
  float size = 0;
  bool bold = false;
  bool underline = false;
  std::optional<UI::Color> color;  // none: the label's colour
  int link = -1;                   // index into linkIds, or -1
};

struct ParsedText {
  std::vector<TextRun> runs;
  std::vector<std::string> linkIds;
  // The text without markup.
  std::string PlainText() const;
};

class RichTextMarkup {
 public:
  static ParsedText Parse(std::string_view text, float baseSize, bool baseBold);
  // No markup: the whole text is one run.
  static ParsedText Plain(std::string_view text, float baseSize, bool baseBold);
};

}  // namespace Platform::UI
