#pragma once
// Styled runs laid out into lines: breaking at spaces when wrapping (a word wider than the
// whole line, such as a path or a file name, is broken after a '/' or a '_' or '-', or before a
// '.', where that leaves a readable piece on the line, else between characters), hard breaks at
// '\n', then aligned inside the box. Positions are in layout units from the box's top-left
// corner, y pointing down (the label turns them into canvas positions). Spaces at the start of a
// wrapped line are dropped; spaces after a hard break are kept.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/ITextMeasurer.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/TextAlignment.h"

namespace Platform::UI {

// One stretch of a line set in one style.
struct TextPiece {
  std::string text;
  float x = 0;         // left edge
  float top = 0;       // top of its line
  float width = 0;
  float lineHeight = 0;
  float baseline = 0;  // from the box's top
  float size = 0;
  bool bold = false;
  bool underline = false;
  std::optional<UI::Color> color;
  int link = -1;
};

struct TextLine {
  float top = 0;
  float height = 0;
  float width = 0;
};

struct TextLayoutParams {
  float boxWidth = 0;
  float boxHeight = 0;
  bool wrap = true;
  float lineSpacing = 1.0f;  // multiplies the line height
  float baseSize = 36;
  bool baseBold = false;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
};

class TextLayout {
 public:
  static TextLayout Build(const ParsedText& text, const TextLayoutParams& params, ITextMeasurer& measurer);

  const std::vector<TextPiece>& Pieces() const { return pieces_; }
  const std::vector<TextLine>& Lines() const { return lines_; }
  // Height of all lines, and width of the widest line.
  float Height() const { return height_; }
  float Width() const { return width_; }
  // The link under a point (box coordinates, y down), or none.
  std::optional<int> LinkAt(float x, float yDown) const;

 private:
  std::vector<TextPiece> pieces_;
  std::vector<TextLine> lines_;
  float height_ = 0;
  float width_ = 0;
};

}  // namespace Platform::UI
