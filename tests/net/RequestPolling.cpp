#include "net/RequestPolling.h"

#include <algorithm>

#include "platform/net/HttpClient.h"

namespace NetTests {

bool PollUntilDone(const std::vector<const Platform::HttpRequest*>& requests,
                   const PollObserver& afterEachPoll, std::chrono::milliseconds deadline) {
  auto& client = Platform::HttpClient::Instance();
  const auto giveUpAt = std::chrono::steady_clock::now() + deadline;
  const auto allDone = [&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto* r) { return r->IsDone(); });
  };
  while (std::chrono::steady_clock::now() < giveUpAt) {
    client.Poll();
    if (afterEachPoll) {
      afterEachPoll();
    }
    if (allDone()) {
      return true;
    }
    client.WaitForActivity(client.SuggestedWaitSeconds());
  }
  return allDone();
}

}  // namespace NetTests
