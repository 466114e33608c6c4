// The check for a display before a window opens: no display named, or none reachable, is no
// connection, also where SDL would fall back to a driver that shows nothing; such a driver counts
// only when asked for by name. The variable it sets for the X library while the video starts is
// gone after it, so no program the app opens inherits it, while a table the user named stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host/DisplayConnection.h"
#include "support/ScopedEnv.h"

namespace {

using Platform::Host::DisplayConnection;
using Testing::ScopedEnv;

// A display number no server here holds, and a Wayland socket no compositor made.
constexpr const char* kUnreachableDisplay = ":64999";
constexpr const char* kUnreachableWayland = "wayland-9";

struct Environment {
  const char* driver;
  const char* display;
  const char* wayland;
};

std::string Describe(const Environment& e) {
  auto shown = [](const char* value) { return value ? std::string(value) : std::string("(unset)"); };
  return "SDL_VIDEODRIVER=" + shown(e.driver) + " DISPLAY=" + shown(e.display) + " WAYLAND_DISPLAY=" + shown(e.wayland);
}

TEST(DisplayConnection, IsNotOpenWithoutAReachableDisplay) {
  // With no driver named, SDL itself falls back to its offscreen driver for the stale ones.
  for (const Environment& e : {Environment{nullptr, nullptr, nullptr}, Environment{nullptr, kUnreachableDisplay, nullptr},
                               Environment{nullptr, nullptr, kUnreachableWayland},
                               Environment{nullptr, kUnreachableDisplay, kUnreachableWayland},
                               Environment{"x11", nullptr, nullptr}, Environment{"x11", "", nullptr},
                               Environment{"x11", kUnreachableDisplay, nullptr}}) {
    ScopedEnv driver("SDL_VIDEODRIVER", e.driver);
    ScopedEnv display("DISPLAY", e.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", e.wayland);
    DisplayConnection connection;
    EXPECT_FALSE(connection.IsOpen()) << Describe(e) << " reached " << connection.Driver();
  }
}

TEST(DisplayConnection, TakesADriverThatShowsNothingOnlyWhenNamed) {
  for (const char* named : {"offscreen", "dummy"}) {
    ScopedEnv driver("SDL_VIDEODRIVER", named);
    ScopedEnv display("DISPLAY", kUnreachableDisplay);
    DisplayConnection connection;
    EXPECT_TRUE(connection.IsOpen()) << named;
    EXPECT_EQ(connection.Driver(), named);
  }
}

TEST(DisplayConnection, UsableDrivers) {
  struct Case {
    const char* driver;
    const char* requested;
    bool usable;
  };
  for (const Case& c : {Case{"x11", nullptr, true}, Case{"wayland", "", true}, Case{"offscreen", nullptr, false},
                        Case{"dummy", nullptr, false}, Case{"evdev", nullptr, false}, Case{"offscreen", "x11", false},
                        Case{"offscreen", "offscreen", true}, Case{"dummy", "x11,DUMMY", true}, Case{"", nullptr, false}}) {
    EXPECT_EQ(DisplayConnection::IsUsable(c.driver, c.requested), c.usable)
        << c.driver << " with SDL_VIDEODRIVER=" << (c.requested ? c.requested : "(unset)");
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
