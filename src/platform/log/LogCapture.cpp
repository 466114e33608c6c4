#include "platform/log/LogCapture.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

#include "platform/log/LogInternal.h"

namespace Platform {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogLine> Snapshot() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    Log::Level level = Log::Level::Info;
    if (msg.level == spdlog::level::warn) level = Log::Level::Warning;
    if (msg.level >= spdlog::level::err) level = Log::Level::Error;
    lines_.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<LogLine> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  auto& sinks = Log::Internal::State().logger->sinks();
  sinks.push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = Log::Internal::State().logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const { return sink_->Snapshot(); }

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

void LogCapture::Clear() { sink_->Clear(); }

}  // namespace Platform
