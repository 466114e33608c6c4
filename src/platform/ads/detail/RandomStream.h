#pragma once
// A seeded stream of numbers in [0, 1) that is the same on every platform and library, so a
// profile's seed gives the same outcomes everywhere.
#include <cstdint>
#include <random>

namespace Platform::Ads::Detail {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}

  double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // True with probability `rate`: never for 0, always for 1.
  bool Chance(double rate) { return Next() < rate; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace Platform::Ads::Detail
