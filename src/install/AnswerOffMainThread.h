#pragma once
// Asks the installer plugin on a thread of its own, since every question reads (or writes) the
// game folder or an add-on file, and hands the answer to the main thread through the main-thread
// dispatcher: exactly once, on a coming frame.
#include <functional>
#include <memory>
#include <thread>

#include "platform/scene/MainThreadDispatcher.h"

template <class Answer>
void AnswerOffMainThread(std::function<Answer()> ask, std::function<void(const Answer&)> onAnswer) {
  std::thread([ask = std::move(ask), onAnswer = std::move(onAnswer)]() mutable {
    auto answer = std::make_shared<const Answer>(ask());
    Platform::MainThreadDispatcher::Post([answer, onAnswer = std::move(onAnswer)] {
      if (onAnswer) onAnswer(*answer);
    });
  }).detach();
}
