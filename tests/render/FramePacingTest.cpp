// When the window's next frame may start.
#include <gtest/gtest.h>

#include "platform/host/FramePacing.h"

namespace {

TEST(FramePacing, PacesFromTheFrameStartAndAddsNothingAfterAVsyncedPresent) {
  const Platform::Host::FramePacing pacing{60.0};
  struct Case {
    const char* what;
    double start, nextWake;
    bool vsynced;
    double due;
    bool paced;
  } cases[] = {
      {"animating: one interval after the start", 1.0, 1.0, false, 1.0 + 1.0 / 60, true},
      {"after a vsynced present: at once", 1.0, 1.0, true, 1.0, true},
      {"a timer later than the pace", 1.0, 3.0, false, 3.0, false},
      {"a timer later than the pace, vsynced", 1.0, 3.0, true, 3.0, false},
  };
  for (const auto& c : cases) {
    const auto next = pacing.After(c.start, c.nextWake, c.vsynced);
    EXPECT_NEAR(next.due, c.due, 1e-9) << c.what;
    EXPECT_EQ(next.paced, c.paced) << c.what;
  }
}

}  // namespace
