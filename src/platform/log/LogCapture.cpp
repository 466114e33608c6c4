#include "platform/log/LogCapture.h"

#include <algorithm>
#include <mutex>

#include "platform/log/LogListener.h"

namespace Platform {

struct LogCapture::Store {
  std::mutex mutex;
  std::vector<LogLine> lines;
};

LogCapture::LogCapture()
    : store_(std::make_unique<Store>()),
      listener_(std::make_unique<LogListener>([store = store_.get()](Log::Level level, std::string_view text) {
        std::lock_guard lock(store->mutex);
        store->lines.push_back({level, std::string(text)});
      })) {}

// The listener goes first, so no line arrives while the store goes.
LogCapture::~LogCapture() { listener_.reset(); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(store_->mutex);
  return store_->lines;
}

std::vector<std::string> LogCapture::TextsStartingWith(std::string_view prefix) const {
  std::vector<std::string> texts;
  for (auto& line : Lines()) {
    if (std::string_view(line.text).starts_with(prefix)) texts.push_back(line.text);
  }
  return texts;
}

int LogCapture::Count(Log::Level level) const {
  auto lines = Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

int LogCapture::CountStartingWith(std::string_view prefix) const {
  return static_cast<int>(TextsStartingWith(prefix).size());
}

bool LogCapture::Contains(std::string_view text) const {
  for (auto& line : Lines()) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(store_->mutex);
  store_->lines.clear();
}

}  // namespace Platform
