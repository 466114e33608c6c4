#include "platform/ui/RichTextLabel.h"

#include "platform/scene/MainThread.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaledTextMeasurer.h"
#include "platform/ui/TextMeasurer.h"

namespace Platform::UI {

void RichTextLabel::Restyle(const char* what) {
  Changed(what);
  ++version_;
}

void RichTextLabel::SetText(std::string text) {
  MainThread::Check("RichTextLabel::SetText");
  if (text == text_) return;
  Restyle("RichTextLabel::SetText");
  text_ = std::move(text);
}

void RichTextLabel::SetFontSize(float size) {
  Restyle("RichTextLabel::SetFontSize");
  fontSize_ = size;
}

void RichTextLabel::SetBold(bool bold) {
  Restyle("RichTextLabel::SetBold");
  bold_ = bold;
}

void RichTextLabel::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  Restyle("RichTextLabel::SetAlignment");
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void RichTextLabel::SetWrapping(bool wrapping) {
  Restyle("RichTextLabel::SetWrapping");
  wrapping_ = wrapping;
}

void RichTextLabel::SetLineSpacing(float factor) {
  Restyle("RichTextLabel::SetLineSpacing");
  lineSpacing_ = factor;
}

void RichTextLabel::SetRichText(bool enabled) {
  Restyle("RichTextLabel::SetRichText");
  richText_ = enabled;
}

void RichTextLabel::SetLinkColor(std::optional<UI::Color> color) {
  Restyle("RichTextLabel::SetLinkColor");
  linkColor_ = color;
}

const ParsedText& RichTextLabel::Parsed() const {
  if (!parsed_ || parsedVersion_ != version_) {
    parsed_ = richText_ ? RichTextMarkup::Parse(text_, fontSize_, bold_) : RichTextMarkup::Plain(text_, fontSize_, bold_);
    parsedVersion_ = version_;
    if (linkColor_) {
      for (auto& run : parsed_->runs) {
        if (run.link < 0) continue;
        if (!run.color) run.color = linkColor_;
        run.underline = true;
      }
    }
  }
  return *parsed_;
}

std::string RichTextLabel::PlainText() const { return Parsed().PlainText(); }

const TextLayout& RichTextLabel::Layout() const {
  Rect rect = Transform().WorldRect();
  const float scale = Transform().ScaleFactor();
  LayoutKey key{version_, TextMeasurer::Generation(), rect.w, rect.h, scale};
  if (!layout_ || !(layoutKey_ == key)) {
    TextLayoutParams params;
    params.boxWidth = rect.w;
    params.boxHeight = rect.h;
    params.wrap = wrapping_;
    params.lineSpacing = lineSpacing_;
    params.baseSize = fontSize_;
    params.baseBold = bold_;
    params.horizontal = horizontal_;
    params.vertical = vertical_;
    layout_ = BuildAsDrawn(params, scale);
    layoutKey_ = key;
  }
  return *layout_;
}

float RichTextLabel::PreferredHeight() const { return Layout().Height(); }

float RichTextLabel::PreferredWidth() const {
  TextLayoutParams params;
  params.wrap = false;
  params.lineSpacing = lineSpacing_;
  params.baseSize = fontSize_;
  params.baseBold = bold_;
  return BuildAsDrawn(params, Transform().ScaleFactor()).Width();
}

TextLayout RichTextLabel::BuildAsDrawn(const TextLayoutParams& params, float scale) const {
  ScaledTextMeasurer asDrawn(TextMeasurer::Get(), scale);
  return TextLayout::Build(Parsed(), params, asDrawn);
}

std::optional<int> RichTextLabel::FindLinkAt(Vec2 screenPosition) const {
  if (!IsActive() || Parsed().linkIds.empty()) return std::nullopt;
  RectTransform& transform = Transform();
  Vec2 units = screenPosition / transform.ScaleFactor();
  Rect rect = transform.WorldRect();
  return Layout().LinkAt(units.x - rect.x, rect.Top() - units.y);
}

int RichTextLabel::LinkCount() const { return static_cast<int>(Parsed().linkIds.size()); }

std::string RichTextLabel::LinkId(int index) const {
  const auto& ids = Parsed().linkIds;
  if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return {};
  return ids[static_cast<std::size_t>(index)];
}

}  // namespace Platform::UI
