// When the window's next frame may start.
#include <gtest/gtest.h>

#include "platform/host/FramePacing.h"

namespace {

// At 60 frames a second the interval is about 16.7 ms. A vsynced present that returned after 4 ms
// did not wait, and the next frame is then due after three quarters of it, at 1.0125.
TEST(FramePacing, PacesFromTheFrameStartAndAddsNothingAfterARealVsyncWait) {
  const Platform::Host::FramePacing pacing{60.0};
  struct Case {
    const char* what;
    double start, now, nextWake;
    bool vsynced;
    double due;
    bool paced;
  } cases[] = {
      {"animating: one interval after the start", 1.0, 1.004, 1.0, false, 1.0 + 1.0 / 60, true},
      {"a frame longer than the interval: due already, so at once", 1.0, 1.03, 1.0, false, 1.0 + 1.0 / 60, true},
      {"after a vsynced present that waited for the refresh: at once", 1.0, 1.0167, 1.0167, true, 1.0167, true},
      {"after a vsynced present that did not wait: still paced", 1.0, 1.004, 1.0, true, 1.0 + 0.75 / 60, true},
      {"a timer later than the pace", 1.0, 1.004, 3.0, false, 3.0, false},
      {"a timer later than the pace, vsynced", 1.0, 1.004, 3.0, true, 3.0, false},
  };
  for (const auto& c : cases) {
    // "paced" tells what decided the time: true for the pace, false when a later timer did. A due
    // time may lie in the past, as 1.0167 does at 1.03.
    const auto next = pacing.After(c.start, c.now, c.nextWake, c.vsynced);
    EXPECT_NEAR(next.due, c.due, 1e-9) << c.what;
    EXPECT_EQ(next.paced, c.paced) << c.what;
  }
}

}  // namespace
