// The frame-time record: the longest frame, and intervals only between frames that followed
// each other without an idle wait.
#include <gtest/gtest.h>

#include "platform/scene/FrameTimeRecord.h"

namespace {

using Platform::FrameTimeRecord;

TEST(FrameTimeRecord, KeepsTheLongestFrameAndWhenItStarted) {
  FrameTimeRecord record;
  record.Add(0.000, 0.004, false);
  record.Add(0.500, 0.530, false);
  record.Add(0.600, 0.610, true);
  EXPECT_EQ(record.Frames(), 3u);
  EXPECT_NEAR(record.LongestFrame(), 0.030, 1e-9);
  EXPECT_NEAR(record.LongestFrameStart(), 0.500, 1e-9);
}

TEST(FrameTimeRecord, AnIdleWaitStartsNoInterval) {
  FrameTimeRecord record;
  record.Add(0.0, 0.001, true);     // the first frame has no predecessor
  record.Add(5.0, 5.001, false);    // after an idle wait
  record.Add(5.0167, 5.018, true);  // an animation's frames
  record.Add(5.0334, 5.035, true);
  EXPECT_EQ(record.Intervals(), 2u);
  EXPECT_NEAR(record.IntervalAtMost(1.0), 0.0167, 0.0005);
}

TEST(FrameTimeRecord, SortsIntervalsIntoBucketsAndPercentiles) {
  FrameTimeRecord record;
  double start = 0;
  record.Add(start, start, false);
  const double intervals[] = {0.0166, 0.0167, 0.0168, 0.0166, 0.0167, 0.0167, 0.0167, 0.0167, 0.0300, 0.2500};
  for (double interval : intervals) {
    start += interval;
    record.Add(start, start + 0.002, true);
  }
  struct Case {
    double low, high;
    std::uint64_t count;
  } cases[] = {{0, 0.0155, 0}, {0.0155, 0.018, 8}, {0.018, 0.025, 0}, {0.025, 0.05, 1}, {0.05, 1e9, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(record.IntervalsBetween(c.low, c.high), c.count) << c.low << ".." << c.high;
  }
  EXPECT_NEAR(record.IntervalAtMost(0.5), 0.017, 1e-9);  // bucket edge above 16.7 ms
  EXPECT_NEAR(record.IntervalAtMost(1.0), 0.25, 1e-9);   // past the buckets: the longest itself
  EXPECT_NEAR(record.FrameCostAtMost(0.95), 0.002, 1e-9);
  EXPECT_NE(record.Summary().find("10 intervals"), std::string::npos) << record.Summary();
}

}  // namespace
