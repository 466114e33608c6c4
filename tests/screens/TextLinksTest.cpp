#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/SystemOpener.h"
#include "platform/ui/Input.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "support/ScreenFixture.h"
#include "ui/screens/TextLinks/LinkChecker.h"
#include "ui/screens/TextLinks/MultipleLinkChecker.h"

namespace {

using namespace LoomwingMods::UI::TextLinks;

using Platform::UI::Vec2;
using Strings = std::vector<std::string>;
using LinkType = MultipleLinkChecker::Type;

class TextLinksTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  static constexpr const char* kText =
      "Read the <link=\"policy\">policy</link>, the <link=\"terms\">terms</link> or "
      "<link=\"email\">write to us</link>.";

  void SetUp() override {
    opener = std::make_shared<Platform::RecordingOpener>();
    Platform::SystemOpener::Set(opener);
  }
  void TearDown() override { Platform::SystemOpener::Set(std::make_shared<Platform::RecordingOpener>()); }

  // A label carrying the checker, in the lower part of the canvas, in a running scene.
  template <class Checker>
  Checker& LabelWith() {
    label = &AddWidget<Platform::UI::RichTextLabel>("Links", canvas->Object(), {40, 200}, {1000, 400});
    label->SetText(kText);
    auto& checker = label->Object().AddComponent<Checker>();
    if (!scene->IsStarted()) scene->Start();
    runner.Step();
    return checker;
  }

  // The screen position of the middle of link `index` (document order).
  Vec2 LinkCenter(int index) const { return CenterOfPiece([index](int link) { return link == index; }); }
  Vec2 PlainTextCenter() const { return CenterOfPiece([](int link) { return link < 0; }); }

  Vec2 CenterOfPiece(const std::function<bool(int)>& wanted) const {
    auto rect = Platform::UI::RectTransform::Of(label->Object()).ScreenRect();
    for (const auto& piece : label->Layout().Pieces()) {
      if (wanted(piece.link) && !piece.text.empty() && piece.text != " ") {
        return {rect.x + piece.x + piece.width / 2, rect.Top() - (piece.top + piece.lineHeight / 2)};
      }
    }
    ADD_FAILURE() << "no such piece in the label";
    return {};
  }

  void TapAt(Vec2 position) {
    Platform::UI::TestInput::TapAt(position);
    runner.Step();
  }

  std::shared_ptr<Platform::RecordingOpener> opener;
  Platform::UI::RichTextLabel* label = nullptr;
};

TEST_F(TextLinksTest, LinkCheckerOpensItsAddressForEveryLinkAndTheMailFormForEmail) {
  auto& checker = LabelWith<LinkChecker>();
  checker.targetUrl = "https://example.org/policy";
  TapAt(LinkCenter(0));
  TapAt(LinkCenter(1));
  checker.targetUrl = "help@example.org";
  TapAt(LinkCenter(2));
  EXPECT_EQ(opener->Urls(), (Strings{"https://example.org/policy", "https://example.org/policy",
                                     "mailto:help@example.org?subject:&body:"}));
}

TEST_F(TextLinksTest, TapOutsideALinkOpensNothing) {
  struct Case {
    const char* name;
    bool multiple;
  };
  for (const Case& c : {Case{"LinkChecker", false}, Case{"MultipleLinkChecker", true}}) {
    SCOPED_TRACE(c.name);
    if (c.multiple) {
      LabelWith<MultipleLinkChecker>().links = {{"policy", LinkType::Url, "https://example.org"}};
    } else {
      LabelWith<LinkChecker>().targetUrl = "https://example.org";
    }
    TapAt(PlainTextCenter());
    auto rect = Platform::UI::RectTransform::Of(label->Object()).ScreenRect();
    TapAt({rect.x + rect.w - 5, rect.y + 5});  // inside the label, below the text
    EXPECT_TRUE(opener->Urls().empty());
    label->Object().DestroyImmediate();
  }
}

TEST_F(TextLinksTest, MultipleLinkCheckerResolvesLinksThroughItsTable) {
  auto& checker = LabelWith<MultipleLinkChecker>();
  checker.links = {{"policy", LinkType::Url, "https://example.org/first"},
                   {"policy", LinkType::Url, "https://example.org/second"},
                   {"email", LinkType::Email, "a@example.org"}};
  TapAt(LinkCenter(0));  // duplicate ids: the first entry
  TapAt(LinkCenter(1));  // "terms" is not in the table
  TapAt(LinkCenter(2));
  EXPECT_EQ(opener->Urls(), (Strings{"https://example.org/first", "mailto:a@example.org?subject:&body:"}));
}

TEST_F(TextLinksTest, MultipleLinkCheckerMatchesIdsExactly) {
  auto& checker = LabelWith<MultipleLinkChecker>();
  checker.links = {{"Policy", LinkType::Url, "https://example.org/upper"},
                   {"terms", LinkType::Email, "t@example.org"}};
  TapAt(LinkCenter(0));
  TapAt(LinkCenter(1));
  EXPECT_EQ(opener->Urls(), Strings{"mailto:t@example.org?subject:&body:"});
}

TEST_F(TextLinksTest, TheLinkIsFoundWhereThePointerIsNow) {
  auto& checker = LabelWith<LinkChecker>();
  checker.targetUrl = "https://example.org";
  Platform::UI::PointerEventData elsewhere{PlainTextCenter(), PlainTextCenter()};
  auto& input = Platform::UI::Input::Of(*scene);
  input.InjectPointerMove(LinkCenter(1));
  runner.Step();
  checker.OnPointerClick(elsewhere);
  EXPECT_EQ(opener->Urls(), Strings{"https://example.org"});
}

}  // namespace
