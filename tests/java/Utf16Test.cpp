#include <gtest/gtest.h>

#include <string>

#include "platform/java/Utf16.h"

namespace {

using Platform::Java::Utf16;

struct RoundTrip {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

class Utf16RoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays) {
  EXPECT_EQ(Utf16::FromUtf8(GetParam().utf8), GetParam().utf16);
  EXPECT_EQ(Utf16::ToUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16RoundTrip,
                         testing::Values(RoundTrip{"Empty", "", u""},
                                         RoundTrip{"Ascii", "abc/def.mcpack", u"abc/def.mcpack"},
                                         RoundTrip{"Cyrillic", "Привет", u"Привет"},
                                         RoundTrip{"Turkish", "ğüşıöç", u"ğüşıöç"},
                                         RoundTrip{"OutsideBmp", "a😀b", u"a\U0001F600b"},
                                         RoundTrip{"EmbeddedNul", std::string("a\0b", 3),
                                                   std::u16string(u"a\0b", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Malformed {
  const char* name;
  std::string utf8;
  std::u16string expected;
};

class Utf16Malformed : public testing::TestWithParam<Malformed> {};

TEST_P(Utf16Malformed, BecomesReplacementCharacters) {
  EXPECT_EQ(Utf16::FromUtf8(GetParam().utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf16Malformed,
    testing::Values(Malformed{"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                    Malformed{"TruncatedAtEnd", "a\xE2\x82", u"a\uFFFD\uFFFD"},
                    Malformed{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    Malformed{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    Malformed{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Malformed{"InvalidLead", "\xFF", u"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16Test, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
  EXPECT_EQ(Utf16::ToUtf8(u"a\xD800"
                          u"b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf16::ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

}  // namespace
