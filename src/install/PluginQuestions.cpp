#include "install/PluginQuestions.h"

namespace LoomwingMods::Install {

PluginQuestions::~PluginQuestions() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    questions_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool PluginQuestions::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void PluginQuestions::Enqueue(std::function<void()> question) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  questions_.push_back(std::move(question));
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  wake_.notify_one();
}

void PluginQuestions::Work() {
  for (;;) {
    std::function<void()> question;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !questions_.empty(); });
      if (stopping_) return;
      question = std::move(questions_.front());
      questions_.pop_front();
    }
    question();
  }
}

}  // namespace LoomwingMods::Install
