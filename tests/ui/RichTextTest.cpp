#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/RichTextLabel.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMeasurer.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::RichTextLabel;
using Platform::UI::RichTextMarkup;
using Platform::UI::TextRun;

TEST(RichTextMarkupParse, TagsBecomeStyledRunsAndEverythingElseStaysText) {
  const struct {
    const char* markup;
    const char* plain;
    std::size_t runs;
  } cases[] = {
      {"plain", "plain", 1},
      {"a <b>bold</b> word", "a bold word", 3},
      {"<color=#FF000080>red</color>", "red", 1},
      {"<size=50%>small</size> big", "small big", 2},
      {"<link=\"a\">one</link> <link=b>two</link>", "one two", 3},
      {"a < b and <3", "a < b and <3", 1},
      {"<unknown>x</unknown>", "<unknown>x</unknown>", 1},
      {"<color=nope>x</color>", "<color=nope>x", 1},
      {"line<br>break", "line\nbreak", 1},
      {"</b>stray", "stray", 1},
      {"<size=nan>x</size>", "<size=nan>x", 1},
      {"<size=inf>x", "<size=inf>x", 1},
      {"<size=+infinity>x", "<size=+infinity>x", 1},
      {"<size=1e38>x", "<size=1e38>x", 1},
      {"<size=nan%>x", "<size=nan%>x", 1},
  };
  for (const auto& c : cases) {
    auto parsed = RichTextMarkup::Parse(c.markup, 40, false);
    EXPECT_EQ(parsed.PlainText(), c.plain) << c.markup;
    EXPECT_EQ(parsed.runs.size(), c.runs) << c.markup;
  }

  auto styled = RichTextMarkup::Parse("<b>B <color=#00FF00><size=+10>G</size></color></b>", 40, false);
  ASSERT_EQ(styled.runs.size(), 2u);
  EXPECT_TRUE(styled.runs[1].bold);
  EXPECT_EQ(styled.runs[1].size, 50.0f);
  EXPECT_EQ(styled.runs[1].color, (Platform::UI::Color{0, 1, 0, 1}));
  EXPECT_FALSE(styled.runs[0].color.has_value());

  auto links = RichTextMarkup::Parse("<link=\"policy\">p</link> and <link='email'>m</link>", 40, false);
  EXPECT_EQ(links.linkIds, (std::vector<std::string>{"policy", "email"}));
}

// Fixed-width measurer: at size 20 every character is 10 units wide, lines 24 units apart.
class RichTextLayout : public ::testing::Test, public Testing::UIFixture {
 protected:
  RichTextLabel& MakeLabel(const std::string& text, float width, float height = 400) {
    auto& label = Box("label", {100, 1000, width, height}).Object().AddComponent<RichTextLabel>();
    label.SetFontSize(20);
    label.SetText(text);
    return label;
  }

  static std::vector<std::string> LineTexts(const RichTextLabel& label) {
    std::vector<std::string> lines(label.Layout().Lines().size());
    for (const auto& piece : label.Layout().Pieces()) {
      for (std::size_t i = 0; i < label.Layout().Lines().size(); ++i) {
        if (label.Layout().Lines()[i].top == piece.top) lines[i] += piece.text;
      }
    }
    return lines;
  }
};

TEST_F(RichTextLayout, LinesBreakAtSpacesAtHardBreaksAndInsideOverlongWords) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"hello world foo", 100, {"hello", "world foo"}},
      {"hello world foo", 1000, {"hello world foo"}},
      {"one\ntwo three", 1000, {"one", "two three"}},
      {"a\n\nb", 1000, {"a", "", "b"}},
      {"abcdefghijklmnop", 50, {"abcde", "fghij", "klmno", "p"}},
      // Overlong paths and file names break at their joints, never inside a folder's name or
      // an extension, while that leaves a third of the line filled.
      {"in ~/.local/share/games/com.mojang now", 250, {"in", "~/.local/share/games/", "com.mojang now"}},
      {"loomwing_dragon_flight.mcaddon", 250, {"loomwing_dragon_", "flight.mcaddon"}},
      {"dragonflightaddon.mcaddon", 200, {"dragonflightaddon", ".mcaddon"}},
      {"a/bcdefghijklmnopqrstu", 100, {"a/bcdefghi", "jklmnopqrs", "tu"}},
      {"<b>bo</b>ld move", 60, {"bold", "move"}},
  };
  for (const auto& c : cases) {
    auto& label = MakeLabel(c.text, c.width);
    EXPECT_EQ(LineTexts(label), c.lines) << c.text;
    label.Object().DestroyImmediate();
  }
}

TEST_F(RichTextLayout, PreferredHeightCountsLinesAndAlignmentMovesThem) {
  auto& label = MakeLabel("aaa bbb ccc", 60, 200);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 72.0f);
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 110.0f);

  label.SetAlignment(Platform::UI::HorizontalAlignment::Right, Platform::UI::VerticalAlignment::Bottom);
  const auto& first = label.Layout().Pieces().front();
  EXPECT_FLOAT_EQ(first.x, 30.0f);     // 60 wide box, 30 wide line
  EXPECT_FLOAT_EQ(first.top, 128.0f);  // 200 high box, 72 high text
}

TEST_F(RichTextLayout, ATapOnALinkFindsItsIdAndATapElsewhereFindsNone) {
  // "Read our " is 90 units; "privacy policy" runs from 90 to 230 on the first line.
  auto& label = MakeLabel("Read our <link=\"policy\">privacy policy</link>\n<link=\"email\">mail us</link>", 1000);
  const float top = 1400;  // the label's top edge
  const struct {
    float x, y;
    std::optional<int> link;
  } cases[] = {
      {100 + 95, top - 12, 0},   {100 + 225, top - 12, 0}, {100 + 40, top - 12, std::nullopt},
      {100 + 20, top - 36, 1},   {100 + 75, top - 36, std::nullopt}, {50, top - 12, std::nullopt},
      {100 + 95, top + 5, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(label.FindLinkAt({c.x, c.y}), c.link) << c.x << "," << c.y;
  }
  EXPECT_EQ(label.LinkCount(), 2);
  EXPECT_EQ(label.LinkId(0), "policy");
  EXPECT_EQ(label.LinkId(1), "email");
  EXPECT_EQ(label.LinkId(2), "");

  // The same spots in screen pixels on a half-size screen.
  Platform::UI::Screen::Set(540, 960, 240);
  EXPECT_EQ(label.FindLinkAt({(100 + 95) / 2.0f, (top - 12) / 2.0f}), 0);
  EXPECT_EQ(label.FindLinkAt({(100 + 20) / 2.0f, (top - 36) / 2.0f}), 1);
}

// With a link colour, links read as links: that colour and an underline, unless the text
// colours the link itself; the words around keep the label's look.
TEST_F(RichTextLayout, LinksTakeTheLinkColourAndAnUnderline) {
  auto& label = MakeLabel("see <link=\"a\">policy</link> or <link=\"b\"><color=#FF0000>mail</color></link>", 1000);
  const Platform::UI::Color link{0.5f, 0.8f, 1.0f, 1.0f};
  label.SetLinkColor(link);
  std::vector<std::pair<std::string, bool>> underlined;
  for (const auto& piece : label.Layout().Pieces()) {
    underlined.emplace_back(piece.text, piece.underline);
    if (piece.text == "policy") {
      EXPECT_EQ(piece.color, link);
    } else if (piece.text == "mail") {
      EXPECT_EQ(piece.color, (Platform::UI::Color{1, 0, 0, 1}));
    } else if (piece.link < 0) {
      EXPECT_FALSE(piece.color.has_value()) << piece.text;
    }
  }
  for (const auto& [text, underline] : underlined) EXPECT_EQ(underline, text == "policy" || text == "mail") << text;
  label.SetLinkColor(std::nullopt);
  for (const auto& piece : label.Layout().Pieces()) EXPECT_FALSE(piece.underline) << piece.text;
}

// Like hinted glyphs: a character is half its pixel size wide, rounded, plus one pixel.
class HintedMeasurer : public Platform::UI::ITextMeasurer {
 public:
  float Width(std::string_view utf8, float size, bool) override {
    return static_cast<float>(utf8.size()) * (std::round(size * 0.5f) + 1.0f);
  }
  Platform::UI::FontMetrics Metrics(float size, bool) override {
    return {size * 0.8f, size * 0.2f, std::round(size * 1.2f) + 2.0f};
  }
};

TEST_F(RichTextLayout, TextIsMeasuredAtThePixelSizeItIsDrawnAt) {
  Platform::UI::TextMeasurer::Set(std::make_shared<HintedMeasurer>());
  auto& label = MakeLabel("abcd", 1000);
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 44.0f);  // 11 pixels a character at size 20
  EXPECT_FLOAT_EQ(label.Layout().Width(), 44.0f);
  EXPECT_FLOAT_EQ(label.Layout().Lines().front().height, 26.0f);

  Platform::UI::Screen::Set(540, 960, 240);  // the canvas at half scale: drawn at 10 pixels, 6 a character
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 48.0f);
  EXPECT_FLOAT_EQ(label.Layout().Width(), 48.0f);
  EXPECT_FLOAT_EQ(label.Layout().Lines().front().height, 28.0f);  // 14 pixels, in units
  Platform::UI::TextMeasurer::ResetToDefault();
}

}  // namespace
