#include "platform/services/ReviewScript.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace Platform::Review {
namespace {

struct ScriptState {
  std::mutex mutex;
  std::deque<ReviewErrorCode> requests;
  std::deque<Script::LaunchOutcome> launches;
  double latency = Script::kDefaultLatencySeconds;
};

ScriptState& State() {
  static ScriptState state;
  return state;
}

}  // namespace

void Script::NextRequestFails(ReviewErrorCode code) {
  std::lock_guard lock(State().mutex);
  State().requests.push_back(code);
}

void Script::NextLaunchFails(ReviewErrorCode code) {
  std::lock_guard lock(State().mutex);
  // Success scripted this way is the default launch, dialog included.
  State().launches.push_back({code, code == ReviewErrorCode::NoError});
}

void Script::NextLaunchShowsNoDialog() {
  std::lock_guard lock(State().mutex);
  State().launches.push_back({ReviewErrorCode::NoError, false});
}

void Script::SetLatency(double seconds) {
  std::lock_guard lock(State().mutex);
  State().latency = std::max(0.0, seconds);
}

double Script::Latency() {
  std::lock_guard lock(State().mutex);
  return State().latency;
}

void Script::Reset() {
  std::lock_guard lock(State().mutex);
  State().requests.clear();
  State().launches.clear();
  State().latency = kDefaultLatencySeconds;
}

ReviewErrorCode Script::TakeRequestOutcome() {
  std::lock_guard lock(State().mutex);
  if (State().requests.empty()) return ReviewErrorCode::NoError;
  ReviewErrorCode code = State().requests.front();
  State().requests.pop_front();
  return code;
}

Script::LaunchOutcome Script::TakeLaunchOutcome() {
  std::lock_guard lock(State().mutex);
  if (State().launches.empty()) return {};
  LaunchOutcome outcome = State().launches.front();
  State().launches.pop_front();
  return outcome;
}

}  // namespace Platform::Review
