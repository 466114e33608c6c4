#pragma once
// A review-service operation in flight, shared by copies of this handle.
// Guarantees: main thread only. Completion handlers run on the main thread, in the order
// attached, never inside the call that started the operation nor inside OnCompleted: a
// handler attached after the end runs on a coming frame (through the dispatcher). Each
// handler runs once; after the end the operation drops its handlers, so what they captured
// is released. An exception from a handler is logged as an error and the others still run.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/services/ReviewResult.h"

namespace Platform::Review {

class ReviewManager;
class ReviewStoreSimulator;

template <class T>
class AsyncOperation {
 public:
  using Handler = std::function<void(const Result<T>&)>;

  AsyncOperation() : state_(std::make_shared<State>()) {}

  bool IsDone() const { return state_->done; }
  // Only once done.
  const Result<T>& GetResult() const {
    LW_CHECK(state_->done, "AsyncOperation::GetResult before the operation completed; attach OnCompleted instead");
    return state_->result;
  }

  void OnCompleted(Handler handler) {
    if (!handler) return;
    if (!state_->done) {
      state_->handlers.push_back(std::move(handler));
      return;
    }
    MainThreadDispatcher::Post([state = state_, handler = std::move(handler)] { Run(handler, state->result); });
  }

 private:
  friend class ReviewManager;
  friend class ReviewStoreSimulator;

  struct State {
    bool done = false;
    Result<T> result;
    std::vector<Handler> handlers;
  };

  // The service's side: ends the operation once; later calls are ignored.
  void Complete(Result<T> result) const {
    if (state_->done) return;
    state_->done = true;
    state_->result = std::move(result);
    auto handlers = std::move(state_->handlers);
    state_->handlers.clear();
    for (auto& handler : handlers) Run(handler, state_->result);
  }

  static void Run(const Handler& handler, const Result<T>& result) {
    try {
      handler(result);
    } catch (const std::exception& error) {
      Log::Error(std::string("Review service completion handler failed: ") + error.what());
    } catch (...) {
      Log::Error("Review service completion handler failed with an unknown error");
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Platform::Review
