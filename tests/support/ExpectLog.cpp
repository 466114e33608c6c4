#include "support/ExpectLog.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Testing {
namespace {

struct Declarations {
  std::mutex mutex;
  std::vector<const ExpectLog*> live;
};

Declarations& State() {
  static Declarations state;
  return state;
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

bool ExpectLog::Covers(Platform::Log::Level level, const std::string& line) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return std::any_of(state.live.begin(), state.live.end(), [&](const ExpectLog* declared) {
    return declared->level_ == level && line.find(declared->text_) != std::string::npos;
  });
}

}  // namespace Testing
