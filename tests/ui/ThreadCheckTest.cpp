/*
 * Calls a widget setter from a second thread and checks that the failure report names the setter
 * and the call to use instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/scene/Check.h"
#include "platform/ui/Image.h"
#include "support/ExpectLog.h"
#include "support/UIFixture.h"

namespace {

class WidgetThreads : public ::testing::Test, public Testing::UIFixture {};

TEST_F(WidgetThreads, ASetterCalledOffTheMainThreadFailsACheckNamingIt) {
  Testing::ExpectLog expected{Platform::Log::Level::Error,
                              "Check failed: Image::SetFillAmount must run on the main thread"};
  std::vector<std::string> failures;
  // The handler holds a reference to failures, so the previous one goes back before the
  // assertions, where a failed ASSERT_EQ would leave the test early.
  auto previous = Platform::SetCheckFailureHandler([&](std::string_view m) { failures.emplace_back(m); });
  auto& image = Box("img", {0, 0, 10, 10}).Object().AddComponent<Platform::UI::Image>();
  // Joining at once means the vector is read only after the worker has finished.
  std::thread([&] { image.SetFillAmount(0.5f); }).join();
  Platform::SetCheckFailureHandler(previous);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Image::SetFillAmount"), std::string::npos);
  EXPECT_NE(failures[0].find("MainThreadDispatcher::Post"), std::string::npos);
}

}  // namespace
