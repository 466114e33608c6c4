#pragma once
// A text label with inline markup (see RichTextMarkup): font size, colour, alignment,
// wrapping, bold, line spacing; links that a tap can find. Layout is cached and redone only
// when the text, a style setting, the rectangle's size or the text measurer changes.
// Sizes are layout units; the colour is the colour of text without a <color> tag, and its
// alpha fades every run.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Vec2.h"

namespace Platform::UI {

class RichTextLabel : public Graphic {
 public:
  static constexpr float kDefaultFontSize = 36.0f;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  HorizontalAlignment Horizontal() const { return horizontal_; }
  VerticalAlignment Vertical() const { return vertical_; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  bool Wrapping() const { return wrapping_; }
  void SetWrapping(bool wrapping);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float factor);
  // Off: markup is shown as it is written.
  bool RichText() const { return richText_; }
  void SetRichText(bool enabled);
  // Links drawn in this colour and underlined, so they read as links (a colour the text
  // gives a link itself wins). None: links look like the text around them.
  void SetLinkColor(std::optional<UI::Color> color);

  // The text without markup.
  std::string PlainText() const;
  const TextLayout& Layout() const;
  // Height the text needs at the rectangle's current width (for sizing scroll content).
  float PreferredHeight() const;
  // Width of the widest line without wrapping.
  float PreferredWidth() const;

  // The link under a screen position (pixels, origin bottom left), or none.
  std::optional<int> FindLinkAt(Vec2 screenPosition) const;
  int LinkCount() const;
  // Changes whenever the text or a style setting changes (renderers key caches on it).
  std::uint64_t Version() const { return version_; }
  // The id of link `index` (document order); empty for an index out of range.
  std::string LinkId(int index) const;

 private:
  struct LayoutKey {
    std::uint64_t version = 0;
    std::uint64_t measurer = 0;
    float width = -1;
    float height = -1;
    float scale = 1;  // the canvas's: text is measured at the pixel size it is drawn at
    bool operator==(const LayoutKey&) const = default;
  };

  void Restyle(const char* what);
  TextLayout BuildAsDrawn(const TextLayoutParams& params, float scale) const;
  const ParsedText& Parsed() const;

  std::string text_;
  float fontSize_ = kDefaultFontSize;
  bool bold_ = false;
  HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
  VerticalAlignment vertical_ = VerticalAlignment::Top;
  bool wrapping_ = true;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  std::optional<UI::Color> linkColor_;
  std::uint64_t version_ = 1;

  mutable std::optional<ParsedText> parsed_;
  mutable std::uint64_t parsedVersion_ = 0;
  mutable std::optional<TextLayout> layout_;
  mutable LayoutKey layoutKey_;
};

}  // namespace Platform::UI
