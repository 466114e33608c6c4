#include "platform/render/TtfTextMeasurer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/FontSet.h"

namespace {

using Platform::Render::FontSet;
using Platform::Render::TtfTextMeasurer;

// Widths kept from earlier measurements are those of the text, size and style asked for now:
// another size, style or text (a language change) is measured for itself.
TEST(TtfTextMeasurer, AKeptWidthIsOnlyEverTheOneOfTheSameTextSizeAndStyle) {
  auto fonts = std::make_shared<FontSet>();
  if (!fonts->Available()) GTEST_SKIP() << "no DejaVu fonts";
  TtfTextMeasurer kept(fonts);
  const struct {
    const char* text;
    float size;
    bool bold;
  } asks[] = {{"Install", 20, false}, {"Install", 40, false}, {"Install", 20, true}, {"Instalar", 20, false},
              {"Установить", 20, false}, {"Install", 20.4f, false}, {"", 20, false}};
  for (int round = 0; round < 2; ++round) {
    for (const auto& ask : asks) {
      TtfTextMeasurer fresh(fonts);
      EXPECT_EQ(kept.Width(ask.text, ask.size, ask.bold), fresh.Width(ask.text, ask.size, ask.bold))
          << ask.text << " at " << ask.size << (ask.bold ? " bold" : "") << ", round " << round;
    }
  }
  EXPECT_NE(kept.Width("Install", 20, false), kept.Width("Install", 40, false));
  EXPECT_NE(kept.Width("Install", 20, false), kept.Width("Install", 20, true));
}

TEST(TtfTextMeasurer, TheWidthsKeptStayBoundedOverManyTexts) {
  auto fonts = std::make_shared<FontSet>();
  if (!fonts->Available()) GTEST_SKIP() << "no DejaVu fonts";
  TtfTextMeasurer kept(fonts);
  TtfTextMeasurer fresh(fonts);
  for (std::size_t i = 0; i < TtfTextMeasurer::kMaxWidths + 100; ++i) kept.Width("word" + std::to_string(i), 24, false);
  EXPECT_LE(kept.WidthsKept(), TtfTextMeasurer::kMaxWidths);
  EXPECT_EQ(kept.Width("word7", 24, false), fresh.Width("word7", 24, false));
}

}  // namespace
