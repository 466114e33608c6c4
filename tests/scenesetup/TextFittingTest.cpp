// Texts that must fit their boxes in every language: one-line titles shrink, scroll content
// grows with its text.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/RichTextLabel.h"
#include "scene/BoxFitter.h"
#include "scene/ContentHeightFitter.h"
#include "scene/TitleFitter.h"
#include "support/UIFixture.h"

namespace {

using LoomwingMods::SceneSetup::BoxFitter;
using LoomwingMods::SceneSetup::ContentHeightFitter;
using LoomwingMods::SceneSetup::TitleFitter;
using Platform::UI::RichTextLabel;

class TextFitting : public ::testing::Test, public Testing::UIFixture {
 protected:
  RichTextLabel& Title(const std::string& text, float width, float smallest = 30) {
    auto& rect = Box("Title", {0, 0, width, 80});
    auto& label = rect.Object().AddComponent<RichTextLabel>();
    label.SetWrapping(false);
    label.SetText(text);
    auto& fitter = rect.Object().AddComponent<TitleFitter>();
    fitter.label = &label;
    fitter.fullSize = 52;
    fitter.smallestSize = smallest;
    return label;
  }
};

TEST_F(TextFitting, ALongTitleShrinksUntilItFitsAndAShortOneKeepsItsSize) {
  auto& shortTitle = Title("Menu", 600);
  auto& longTitle = Title("Konfidentsialnost and more", 600);
  auto& hopeless = Title(std::string(200, 'W'), 600);
  scene->Start();
  runner.Step();
  EXPECT_EQ(shortTitle.FontSize(), 52);
  EXPECT_LT(longTitle.FontSize(), 52);
  EXPECT_LE(longTitle.PreferredWidth(), 600);
  EXPECT_EQ(hopeless.FontSize(), 30);  // never below the floor

  longTitle.SetText("Menu");  // a language change: back to the full size
  runner.Step();
  EXPECT_EQ(longTitle.FontSize(), 52);
}

// The size stepping down 2 at a time from `full` ends at: the first that fits, else the first
// at or under `floor`. What the fitters find must be that size.
float SteppedSize(RichTextLabel& label, float full, float floor, const std::function<bool()>& fits) {
  float size = full;
  for (label.SetFontSize(size); size > floor && !fits(); label.SetFontSize(size)) size -= 2;
  return size;
}

// Boxes from far too narrow to wide enough, and a floor the steps do not land on.
TEST_F(TextFitting, ATitleGetsTheLargestStepThatFitsAtAnyWidth) {
  for (float width = 100; width <= 900; width += 37) {
    auto& title = Title("Konfidentsialnost and more", width, 31);
    scene->Start();
    runner.Step();
    const float found = title.FontSize();
    EXPECT_EQ(found, SteppedSize(title, 52, 31, [&] { return title.PreferredWidth() <= width; })) << "width " << width;
  }
}

// The same for wrapped text in boxes of many heights, whose lines do not shrink in proportion.
TEST_F(TextFitting, AWrappedTextGetsTheLargestStepThatFitsAtAnyHeight) {
  for (float height = 20; height <= 400; height += 23) {
    auto& rect = Box("Body", {0, 0, 300, height});
    auto& label = rect.Object().AddComponent<RichTextLabel>();
    label.SetWrapping(true);
    label.SetText("Install the add-on from its file, or let the game open it for you");
    auto& fitter = rect.Object().AddComponent<BoxFitter>();
    fitter.label = &label;
    fitter.fullSize = 40;
    fitter.smallestSize = 9;
    scene->Start();
    runner.Step();
    const float found = label.FontSize();
    EXPECT_EQ(found, SteppedSize(label, 40, 9, [&] { return label.PreferredHeight() <= height; })) << "height " << height;
  }
}

TEST_F(TextFitting, ScrollContentIsAsTallAsItsText) {
  auto& content = Box("Content", {0, 0, 500, 10});
  auto& textRect = Box("Text", {0, 0, 500, 10}, &content.Object());
  textRect.Stretch();
  auto& label = textRect.Object().AddComponent<RichTextLabel>();
  label.SetWrapping(true);
  label.SetText("one line");
  auto& fitter = content.Object().AddComponent<ContentHeightFitter>();
  fitter.label = &label;
  fitter.padding = 0;
  scene->Start();
  runner.Step();
  float oneLine = content.SizeDelta().y;
  label.SetText(std::string(400, 'x') + " " + std::string(400, 'y'));
  runner.Step();
  EXPECT_GT(content.SizeDelta().y, oneLine * 2);
}

// An ad's body text: wrapped lines made smaller until they fit the box's height.
TEST_F(TextFitting, AWrappedTextShrinksUntilItsLinesFitTheBox) {
  const struct {
    std::string text;
    bool keepsItsSize;
  } cases[] = {{"A short line.", true}, {std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z'), false}};
  for (const auto& c : cases) {
    auto& rect = Box("Body", {0, 0, 600, 96});
    auto& label = rect.Object().AddComponent<RichTextLabel>();
    label.SetWrapping(true);
    label.SetText(c.text);
    auto& fitter = rect.Object().AddComponent<BoxFitter>();
    fitter.label = &label;
    fitter.fullSize = 30;
    fitter.smallestSize = 10;
    scene->Start();
    runner.Step();
    EXPECT_EQ(label.FontSize() == 30, c.keepsItsSize) << c.text;
    EXPECT_LE(label.PreferredHeight(), 96) << c.text;
  }
}

}  // namespace
