// The check for a display before a window opens: no display named, or none reachable, is no
// connection; and the variable it sets for the X library while the video starts is gone after
// it, so no program the app opens inherits it, while a table the user named stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host/DisplayConnection.h"
#include "support/ScopedEnv.h"

namespace {

using Platform::Host::DisplayConnection;
using Testing::ScopedEnv;

// A display number no server here holds.
constexpr const char* kUnreachableDisplay = ":64999";

TEST(DisplayConnection, IsNotOpenWithoutAReachableDisplay) {
  struct Case {
    const char* driver;
    const char* display;
  };
  for (const Case& c : {Case{"dummy", ":0"}, Case{"x11", nullptr}, Case{"x11", ""}, Case{"x11", kUnreachableDisplay}}) {
    ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    DisplayConnection connection;
    EXPECT_FALSE(connection.IsOpen()) << c.driver << " " << (c.display ? c.display : "(unset)");
  }
}

TEST(DisplayConnection, LeavesTheComposeTableVariableAsItFoundIt) {
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  ScopedEnv display("DISPLAY", kUnreachableDisplay);
  using Value = std::optional<std::string>;
  for (const Value& before : {Value(), Value("/home/player/.XCompose")}) {
    ScopedEnv table("XCOMPOSEFILE", before);
    DisplayConnection connection;
    const char* after = std::getenv("XCOMPOSEFILE");
    EXPECT_EQ(after ? Value(after) : std::nullopt, before);
  }
}

}  // namespace
