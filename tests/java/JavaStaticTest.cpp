#include <gmock/gmock.h>

#include <cstdint>

#include "java/JavaTestSupport.h"

namespace JavaTests {
namespace {

using namespace Platform::Java;
using testing::HasSubstr;

class JavaStaticTest : public JavaTest {};

struct TextCall {
  const char* name;
  std::string text;
};

class JavaStaticTextRoundTrip : public JavaTest, public testing::WithParamInterface<TextCall> {};

TEST_P(JavaStaticTextRoundTrip, ComesBackUnchanged) {
  EXPECT_EQ(CallStaticString(kGreeter, "Echo", GetParam().text), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, JavaStaticTextRoundTrip,
                         testing::Values(TextCall{"Empty", ""},
                                         TextCall{"Path", "/data/addons/castle.mcaddon"},
                                         TextCall{"Cyrillic", "Замок"},
                                         TextCall{"Emoji", "🏰 castle"},
                                         TextCall{"Nul", std::string("a\0b", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JavaStaticTest, BooleansGoInAndComeOut) {
  EXPECT_FALSE(CallStaticBool(kGreeter, "Not", true));
  EXPECT_TRUE(CallStaticBool(kGreeter, "Not", false));
  EXPECT_TRUE(CallStaticBool(kGreeter, "IsEmpty", ""));
  EXPECT_EQ(CallStaticString(kGreeter, "Choose", true, "a", std::string("b")), "a");
  EXPECT_EQ(CallStaticString(kGreeter, "Choose", false, std::string_view("a"), "b"), "b");
}

TEST_F(JavaStaticTest, SixtyFourBitNumbersGoInAsLongs) {
  EXPECT_EQ(CallStaticString(kGreeter, "Times", "a", std::int64_t{-9007199254740993}), "ax-9007199254740993");
  EXPECT_EQ(CallStaticString(kGreeter, "Times", "b", std::int64_t{120000}), "bx120000");
}

TEST_F(JavaStaticTest, VoidMethodsReceiveTheirArgumentsInOrder) {
  CallStaticVoid(kGreeter, "Record", "/data/addons/castle.mcaddon", "",
                 "com.loomwing.mods.provider");
  EXPECT_EQ(CallStaticString(kGreeter, "LastRecord"),
            "/data/addons/castle.mcaddon||com.loomwing.mods.provider");
}

TEST_F(JavaStaticTest, AStaticMethodIsFoundOnTheClassOfAnObject) {
  JavaObject greeter = JavaObject::New(kGreeter);
  EXPECT_EQ(CallStaticString(greeter, "Join", "a", "b", "c"), "a|b|c");
  JavaObject sub = JavaObject::New("com.loomwing.test.SubGreeter");
  EXPECT_EQ(CallStaticString(sub, "Join", "x", "y", "z"), "x|y|z");
}

TEST_F(JavaStaticTest, OverloadsArePickedByArgumentTypeMostSpecificFirst) {
  EXPECT_EQ(CallStaticString(kGreeter, "Describe", "castle"), "chars:castle");
  EXPECT_EQ(CallStaticString(kGreeter, "Describe", JavaObject::New(kGreeter)),
            "object:com.loomwing.test.Greeter");
}

TEST_F(JavaStaticTest, ANullTextResultReadsEmpty) {
  EXPECT_EQ(CallStaticString(kGreeter, "NullText"), "");
}

TEST_F(JavaStaticTest, SystemPropertiesReachTheVm) {
  EXPECT_EQ(CallStaticString(kGreeter, "Property", kMarkerProperty), "present");
}

TEST_F(JavaStaticTest, AJavaExceptionBecomesAJavaExceptionWithItsMessage) {
  try {
    CallStaticVoid(kGreeter, "Fail", "no game folder");
    FAIL() << "no exception";
  } catch (const JavaException& error) {
    EXPECT_EQ(error.ClassName(), "java.lang.IllegalStateException");
    EXPECT_EQ(error.Message(), "no game folder");
    EXPECT_STREQ(error.what(), "java.lang.IllegalStateException: no game folder");
  }
  // Cleared: the next call works.
  EXPECT_EQ(CallStaticString(kGreeter, "Echo", "after"), "after");
}

TEST_F(JavaStaticTest, AnExceptionWithoutMessageReadsAsItsClass) {
  try {
    CallStaticVoid(kGreeter, "FailWithoutMessage");
    FAIL() << "no exception";
  } catch (const JavaException& error) {
    EXPECT_STREQ(error.what(), "java.lang.UnsupportedOperationException");
    EXPECT_EQ(error.Message(), "");
  }
}

struct MissingCall {
  const char* name;
  std::function<void()> call;
  const char* javaClass;
  const char* messagePart;
};

class JavaStaticMissing : public JavaTest, public testing::WithParamInterface<MissingCall> {};

TEST_P(JavaStaticMissing, IsAJavaExceptionNamingWhatWasLookedFor) {
  try {
    GetParam().call();
    FAIL() << "no exception";
  } catch (const JavaException& error) {
    EXPECT_EQ(error.ClassName(), GetParam().javaClass);
    EXPECT_THAT(error.Message(), HasSubstr(GetParam().messagePart));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, JavaStaticMissing,
    testing::Values(
        MissingCall{"Class", [] { CallStaticVoid("com.loomwing.mcplugin.NoPlugin", "Init"); },
                    "java.lang.NoClassDefFoundError", "com.loomwing.mcplugin.NoPlugin"},
        MissingCall{"MethodName", [] { CallStaticVoid(kGreeter, "ApplyMod", "a", "b", "c"); },
                    "java.lang.NoSuchMethodError",
                    "static void com.loomwing.test.Greeter.ApplyMod(java.lang.String, "
                    "java.lang.String, java.lang.String)"},
        MissingCall{"ArgumentTypes", [] { CallStaticString(kGreeter, "Echo", true); },
                    "java.lang.NoSuchMethodError", "Greeter.Echo(boolean)"},
        MissingCall{"ArgumentCount", [] { CallStaticString(kGreeter, "Echo", "a", "b"); },
                    "java.lang.NoSuchMethodError",
                    "Greeter.Echo(java.lang.String, java.lang.String)"},
        MissingCall{"ResultType", [] { CallStaticBool(kGreeter, "Echo", "a"); },
                    "java.lang.NoSuchMethodError", "static boolean com.loomwing.test.Greeter.Echo"},
        MissingCall{"InstanceMethodCalledStatic", [] { CallStaticString(kGreeter, "greet", "a"); },
                    "java.lang.NoSuchMethodError", "Greeter.greet"},
        MissingCall{
            "StaticMethodCalledOnObject", [] { JavaObject::New(kGreeter).CallString("Echo", "a"); },
            "java.lang.NoSuchMethodError", "java.lang.String com.loomwing.test.Greeter.Echo"},
        MissingCall{"Ambiguous", [] { CallStaticString(kGreeter, "Pick", "a", "b"); },
                    "java.lang.NoSuchMethodError", "is ambiguous"},
        MissingCall{"TypedArgumentOfAnotherType",
                    [] {
                      CallStaticString(kGreeter, "Describe",
                                       Typed{JavaObject::New(kGreeter), "java.lang.CharSequence"});
                    },
                    "java.lang.ClassCastException",
                    "com.loomwing.test.Greeter is not a java.lang.CharSequence"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace JavaTests
