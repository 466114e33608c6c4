#pragma once
// What frames cost and how evenly they came, so a regression shows in a log line or a
// summary: the longest frame (and when it was), and the distributions of frame cost and of
// the interval between the starts of frames that followed each other without an idle wait.
// Memory stays fixed however long the run: times are kept in 0.5 ms buckets up to 100 ms.
#include <array>
#include <cstdint>
#include <string>

namespace Platform {

class FrameTimeRecord {
 public:
  static constexpr double kBucketSeconds = 0.0005;
  static constexpr int kBuckets = 200;

  // One frame that ran from `start` to `end` (seconds, one clock). `paced`: it followed the
  // previous recorded frame without waiting for input or a timer, so the gap between their
  // starts is a frame interval.
  void Add(double start, double end, bool paced);

  std::uint64_t Frames() const { return frames_; }
  std::uint64_t Intervals() const { return intervals_.count; }
  double LongestFrame() const { return longest_; }
  double LongestFrameStart() const { return longestStart_; }
  double LastFrame() const { return last_; }
  // The smallest time that `fraction` (0..1) of the frames' costs or intervals do not pass,
  // to the bucket's upper edge; 0 with nothing recorded.
  double FrameCostAtMost(double fraction) const { return costs_.AtMost(fraction); }
  double IntervalAtMost(double fraction) const { return intervals_.AtMost(fraction); }
  // Intervals in [low, high), seconds.
  std::uint64_t IntervalsBetween(double low, double high) const { return intervals_.Between(low, high); }
  // One line, times in milliseconds.
  std::string Summary() const;

 private:
  struct Histogram {
    std::array<std::uint64_t, kBuckets + 1> buckets{};  // the last: 100 ms and more
    std::uint64_t count = 0;
    double longest = 0;
    void Add(double seconds);
    double AtMost(double fraction) const;
    std::uint64_t Between(double low, double high) const;
  };

  Histogram costs_;
  Histogram intervals_;
  std::uint64_t frames_ = 0;
  double longest_ = 0;
  double longestStart_ = 0;
  double last_ = 0;
  double previousStart_ = 0;
};

}  // namespace Platform
