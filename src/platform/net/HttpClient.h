#pragma once
// The process-wide HTTP client: one libcurl multi handle that runs every sent HttpRequest.
// libcurl is opened by the first request (CurlLibrary), not by the client, which the frame loop
// reaches from the first frame on: runs that send nothing never load it.
// The frame loop calls Poll() once per frame and never sleeps longer than SuggestedWaitSeconds().
//
// Guarantees:
// - Poll() never blocks on the network: it moves every running transfer as far as the data at
//   hand allows and records the outcome of those that ended. (A file:// read is a local read and
//   completes within the Poll that starts it.)
// - Thread: used from the thread of its first use (the main thread) only; a call from another
//   thread is a programmer error and is reported and asserted.
// - The client is never destroyed (it lives until the process ends), so requests may be released
//   at any time, even during static destruction.
// - WaitUntilDone() drives this same multi handle, so it works while other transfers run; no
//   transfer is restarted or moved.
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/net/HttpSettings.h"
#include "platform/scene/Clock.h"

namespace Platform {

class CurlLibrary;
class HttpTransfer;

class HttpClient {
 public:
  static HttpClient& Instance();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Advances all running transfers without blocking and completes those that ended.
  void Poll();
  bool HasActiveTransfers() const;
  // How long the frame loop may sleep before the next Poll(): +infinity with no transfer running,
  // otherwise curl's next timer, at most kMaxWaitWhileActiveSeconds (socket data may arrive
  // before any timer).
  double SuggestedWaitSeconds() const;
  // Blocks up to maxSeconds until a running transfer has socket activity or a curl timer is due;
  // returns at once when none is running. For loops that have nothing else to do; Poll() after it.
  void WaitForActivity(double maxSeconds);

  const HttpSettings& Settings() const;
  // Applies to requests sent from now on.
  void SetSettings(HttpSettings settings);
  // The clock requests' deadlines are kept on: steady real time unless a clock is given (a
  // test's virtual one; null: real time again). Poll() ends a request whose deadline has passed.
  void SetClock(const IClock* clock);
  double Now() const;

  static constexpr double kMaxWaitWhileActiveSeconds = 0.02;

 private:
  friend class HttpTransfer;

  HttpClient();
  ~HttpClient() = delete;

  // The transfer's curl handle joins / leaves the multi handle.
  bool Attach(HttpTransfer& transfer);
  void Detach(HttpTransfer& transfer);
  // Opens libcurl and creates the multi handle on the first transfer; false when either is
  // not available (logged once).
  bool EnsureMulti();
  void CompleteFinishedTransfers();
  void EndOverdueTransfers();
  void CheckThread() const;

  const CurlLibrary* curl_ = nullptr;
  void* multi_ = nullptr;  // CURLM*, kept opaque so that app code including this header never sees curl
  bool multiFailed_ = false;
  std::vector<HttpTransfer*> attached_;
  HttpSettings settings_;
  std::thread::id ownerThread_;
  RealClock realClock_;
  const IClock* clock_ = &realClock_;
};

}  // namespace Platform
