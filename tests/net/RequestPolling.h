#pragma once
// Drives the HTTP client the way the frame loop does: Poll(), then wait no longer than the
// client suggests, until the requests are done or a real-time deadline passes.
#include <chrono>
#include <functional>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace NetTests {

// Called after every Poll(), like a frame; may inspect the requests.
using PollObserver = std::function<void()>;

// True when every request finished before the deadline.
bool PollUntilDone(const std::vector<const Platform::HttpRequest*>& requests,
                   const PollObserver& afterEachPoll = {},
                   std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace NetTests
