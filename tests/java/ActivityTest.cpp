#include <gmock/gmock.h>

#include "java/JavaTestSupport.h"

namespace JavaTests {
namespace {

using namespace Platform::Java;

constexpr const char* kHostActivity = "com.loomwing.mcplugin.HostActivity";

class ActivityTest : public JavaTest {
 protected:
  void SetUp() override {
    JavaTest::SetUp();
    Activity::Configure("com.example.mods", "/tmp/loomwing-data", {{"gameDir", "/tmp/com.mojang"}});
    Activity::Release();
  }
  void TearDown() override { Activity::Release(); }
};

TEST_F(ActivityTest, AnswersPackageIdFilesDirAndSettings) {
  JavaObject activity = Activity::Current();
  EXPECT_TRUE(activity.IsInstanceOf(kHostActivity));
  EXPECT_EQ(activity.CallString("getPackageName"), "com.example.mods");
  EXPECT_EQ(activity.CallString("getFilesDir"), "/tmp/loomwing-data");
  EXPECT_EQ(activity.CallString("getSetting", "gameDir"), "/tmp/com.mojang");
  EXPECT_TRUE(activity.CallObject("getSetting", "unknown").IsNull());
}

TEST_F(ActivityTest, IsPassedWhereJavaTakesAHostActivity) {
  EXPECT_EQ(CallStaticString("com.loomwing.test.ActivityProbe", "Describe", Activity::Current()),
            "com.example.mods|/tmp/loomwing-data|/tmp/com.mojang");
  EXPECT_EQ(CallStaticString("com.loomwing.test.ActivityProbe", "Describe",
                             Typed{Activity::Current(), kHostActivity}),
            "com.example.mods|/tmp/loomwing-data|/tmp/com.mojang");
}

TEST_F(ActivityTest, IsTheSameObjectUntilReleased) {
  JavaObject first = Activity::Current();
  EXPECT_TRUE(Activity::Current().IsSameObject(first));
  Activity::Release();
  Activity::Configure(Activity::kDefaultPackageId, "/tmp/other", {});
  JavaObject second = Activity::Current();
  EXPECT_FALSE(second.IsSameObject(first));
  EXPECT_EQ(second.CallString("getPackageName"), "com.loomwing.mods");
  EXPECT_EQ(second.CallString("getFilesDir"), "/tmp/other");
  // The released one still answers whoever holds it.
  EXPECT_EQ(first.CallString("getPackageName"), "com.example.mods");
}

}  // namespace
}  // namespace JavaTests
