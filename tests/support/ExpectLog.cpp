#include "support/ExpectLog.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Testing {
namespace {

struct Declarations {
  std::mutex mutex;
  std::vector<ExpectLog*> live;
};

// Never destroyed: lines written during static destruction are still checked against it.
Declarations& State() {
  static auto* state = new Declarations;
  return *state;
}

}  // namespace

ExpectLog::ExpectLog(Platform::Log::Level level, std::string text) : level_(level), text_(std::move(text)) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.live.push_back(this);
}

ExpectLog::~ExpectLog() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.live.erase(std::remove(state.live.begin(), state.live.end(), this), state.live.end());
}

bool ExpectLog::Seen() const {
  std::lock_guard lock(State().mutex);
  return seen_;
}

bool ExpectLog::Covers(Platform::Log::Level level, std::string_view line) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  bool covered = false;
  for (ExpectLog* declared : state.live) {
    if (declared->level_ == level && line.find(declared->text_) != std::string_view::npos) {
      declared->seen_ = true;
      covered = true;
    }
  }
  return covered;
}

}  // namespace Testing
