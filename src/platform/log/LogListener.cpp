#include "platform/log/LogListener.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

#include "platform/log/LogInternal.h"

namespace Platform {

class LogListener::Sink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit Sink(OnLine onLine) : onLine_(std::move(onLine)) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    Log::Level level = Log::Level::Info;
    if (msg.level == spdlog::level::warn) level = Log::Level::Warning;
    if (msg.level >= spdlog::level::err) level = Log::Level::Error;
    onLine_(level, std::string_view(msg.payload.data(), msg.payload.size()));
  }
  void flush_() override {}

 private:
  OnLine onLine_;
};

LogListener::LogListener(OnLine onLine) : sink_(std::make_shared<Sink>(std::move(onLine))) {
  Log::Internal::State().logger->sinks().push_back(sink_);
}

LogListener::~LogListener() {
  auto& sinks = Log::Internal::State().logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

}  // namespace Platform
