#pragma once
// The time source a scene is given: real for the program, virtual for tests and the tour.
#include <chrono>

namespace Platform {

class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds since an arbitrary start; never goes backwards.
  virtual double Now() const = 0;
};

class RealClock final : public IClock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Moves only when told to, so a test runs six seconds of loading bar in microseconds.
class VirtualClock final : public IClock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0.0;
};

}  // namespace Platform
