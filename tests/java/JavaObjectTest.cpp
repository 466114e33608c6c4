#include <gmock/gmock.h>

#include "java/JavaTestSupport.h"

namespace JavaTests {
namespace {

using namespace Platform::Java;
using testing::HasSubstr;

class JavaObjectTest : public JavaTest {};

TEST_F(JavaObjectTest, NewMakesAnObjectOfTheNamedClass) {
  JavaObject greeter = JavaObject::New(kGreeter);
  ASSERT_FALSE(greeter.IsNull());
  EXPECT_EQ(greeter.ClassName(), kGreeter);
  EXPECT_TRUE(greeter.IsInstanceOf(kGreeter));
  EXPECT_TRUE(greeter.IsInstanceOf("java.lang.Object"));
  EXPECT_FALSE(greeter.IsInstanceOf("java.lang.String"));
}

TEST_F(JavaObjectTest, InstanceMethodsTakeAndReturnTextsAndBooleans) {
  JavaObject greeter = JavaObject::New(kGreeter);
  EXPECT_EQ(greeter.CallString("greet", "Steve"), "hello, Steve");
  EXPECT_FALSE(greeter.CallBool("isQuiet"));
  EXPECT_THAT(greeter.ToString(), HasSubstr("com.loomwing.test.Greeter@"));
}

TEST_F(JavaObjectTest, CopiesReferToTheSameObjectAndOutliveTheOriginal) {
  JavaObject original = JavaObject::New(kGreeter);
  JavaObject copy = original;
  EXPECT_TRUE(copy.IsSameObject(original));
  JavaObject moved = std::move(original);
  EXPECT_TRUE(original.IsNull());
  moved.Reset();
  EXPECT_EQ(copy.CallString("greet", "Alex"), "hello, Alex");
  EXPECT_FALSE(copy.IsSameObject(JavaObject::New(kGreeter)));
  EXPECT_TRUE(JavaObject().IsSameObject(JavaObject()));
}

TEST_F(JavaObjectTest, ObjectResultsAreHeldObjects) {
  JavaObject made = CallStaticObject(kGreeter, "Make");
  EXPECT_EQ(made.ClassName(), kGreeter);
  EXPECT_TRUE(CallStaticObject(kGreeter, "NullText").IsNull());
}

struct ConstructionFailure {
  const char* name;
  const char* className;
  const char* javaClass;
  const char* messagePart;
};

class JavaObjectConstructionFailure : public JavaTest,
                                      public testing::WithParamInterface<ConstructionFailure> {};

TEST_P(JavaObjectConstructionFailure, IsAJavaExceptionNamingTheCause) {
  try {
    JavaObject::New(GetParam().className);
    FAIL() << "no exception";
  } catch (const JavaException& error) {
    EXPECT_EQ(error.ClassName(), GetParam().javaClass);
    EXPECT_THAT(error.Message(), HasSubstr(GetParam().messagePart));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().javaClass));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, JavaObjectConstructionFailure,
    testing::Values(
        ConstructionFailure{"MissingClass", "com.loomwing.test.NoSuchClass",
                            "java.lang.NoClassDefFoundError", "com.loomwing.test.NoSuchClass"},
        ConstructionFailure{"NoConstructorWithoutArguments", "com.loomwing.test.Unconstructible",
                            "java.lang.NoSuchMethodError",
                            "com.loomwing.test.Unconstructible.<init>"},
        ConstructionFailure{"ConstructorThrows", "com.loomwing.test.ExplodingConstructor",
                            "java.lang.IllegalArgumentException", "not today"},
        ConstructionFailure{"Interface", kCallback, "java.lang.NoSuchMethodError",
                            "TestCallback.<init>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JavaObjectTest, CallingANullObjectIsAJavaException) {
  JavaObject none;
  EXPECT_THROW(none.CallString("greet", "x"), JavaException);
  EXPECT_THROW(CallStaticString(none, "Echo", "x"), JavaException);
  EXPECT_EQ(none.ToString(), "null");
}

}  // namespace
}  // namespace JavaTests
