#include "platform/scene/FrameTimeRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Platform {
namespace {

int BucketOf(double seconds) {
  const double index = std::floor(std::max(0.0, seconds) / FrameTimeRecord::kBucketSeconds);
  return static_cast<int>(std::min<double>(index, FrameTimeRecord::kBuckets));
}

// Bucket bounds given in seconds land on a bucket's edge despite rounding.
int EdgeOf(double seconds) {
  return static_cast<int>(std::clamp<long>(std::lround(seconds / FrameTimeRecord::kBucketSeconds), 0,
                                           FrameTimeRecord::kBuckets + 1));
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Milliseconds(double seconds) { return OneDecimal(seconds * 1000.0); }

}  // namespace

void FrameTimeRecord::Histogram::Add(double seconds) {
  ++buckets[static_cast<std::size_t>(BucketOf(seconds))];
  ++count;
  longest = std::max(longest, seconds);
}

double FrameTimeRecord::Histogram::AtMost(double fraction) const {
  if (count == 0) return 0;
  const auto needed = static_cast<std::uint64_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count)));
  std::uint64_t seen = 0;
  for (int i = 0; i < kBuckets; ++i) {
    seen += buckets[static_cast<std::size_t>(i)];
    if (seen >= std::max<std::uint64_t>(needed, 1)) return std::min(longest, (i + 1) * kBucketSeconds);
  }
  return longest;
}

std::uint64_t FrameTimeRecord::Histogram::Between(double low, double high) const {
  std::uint64_t total = 0;
  for (int i = EdgeOf(low); i < EdgeOf(high); ++i) {
    total += buckets[static_cast<std::size_t>(i)];
  }
  return total;
}

void FrameTimeRecord::Add(double start, double end, bool paced) {
  const double cost = std::max(0.0, end - start);
  costs_.Add(cost);
  if (paced && frames_ > 0) intervals_.Add(start - previousStart_);
  if (frames_ == 0 || cost > longest_) {
    longest_ = cost;
    longestStart_ = start;
  }
  previousStart_ = start;
  last_ = cost;
  ++frames_;
}

std::string FrameTimeRecord::Summary() const {
  std::string line = std::to_string(frames_) + " frames, longest " + Milliseconds(longest_) + " ms (at " +
                     OneDecimal(longestStart_) + " s), cost p50 " + Milliseconds(FrameCostAtMost(0.5)) +
                     " / p95 " + Milliseconds(FrameCostAtMost(0.95)) + " ms";
  line += "; " + std::to_string(Intervals()) + " intervals";
  if (Intervals() == 0) return line;
  line += ", p50 " + Milliseconds(IntervalAtMost(0.5)) + " / p95 " + Milliseconds(IntervalAtMost(0.95)) + " / max " +
          Milliseconds(intervals_.longest) + " ms; <15.5 ms: " + std::to_string(IntervalsBetween(0, 0.0155)) +
          ", 15.5-18 ms: " + std::to_string(IntervalsBetween(0.0155, 0.018)) + ", 18-25 ms: " +
          std::to_string(IntervalsBetween(0.018, 0.025)) + ", 25-50 ms: " + std::to_string(IntervalsBetween(0.025, 0.05)) +
          ", >=50 ms: " + std::to_string(IntervalsBetween(0.05, 1e9));
  return line;
}

}  // namespace Platform
