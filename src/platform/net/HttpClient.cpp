#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/Log.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpTransfer.h"

namespace Platform {

namespace {

CURLM* AsMulti(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

HttpClient& HttpClient::Instance() {
  // Never destroyed: requests released during static destruction still find their client.
  static HttpClient* const instance = new HttpClient();
  return *instance;
}

HttpClient::HttpClient() : ownerThread_(std::this_thread::get_id()) {}

bool HttpClient::EnsureMulti() {
  if (multi_ != nullptr || multiFailed_) {
    return multi_ != nullptr;
  }
  std::string error;
  curl_ = CurlLibrary::Open(error);  // logged there when it fails
  multi_ = curl_ != nullptr ? curl_->multiInit() : nullptr;
  multiFailed_ = multi_ == nullptr;
  if (curl_ != nullptr && multiFailed_) {
    Log::Error("HTTP client: no multi handle; every request will fail");
  }
  return !multiFailed_;
}

void HttpClient::Poll() {
  CheckThread();
  if (attached_.empty()) {
    return;
  }
  int running = 0;
  if (const CURLMcode code = curl_->multiPerform(AsMulti(multi_), &running); code != CURLM_OK) {
    Log::Error(std::string("HTTP client: transfers could not advance: ") + curl_->multiStrerror(code));
  }
  CompleteFinishedTransfers();
  EndOverdueTransfers();
}

void HttpClient::EndOverdueTransfers() {
  const double now = Now();
  // Ending one takes it off the list.
  const std::vector<HttpTransfer*> running = attached_;
  for (HttpTransfer* transfer : running) transfer->EndIfOverdue(now);
}

void HttpClient::SetClock(const IClock* clock) {
  CheckThread();
  clock_ = clock ? clock : &realClock_;
}

double HttpClient::Now() const { return clock_->Now(); }

void HttpClient::CompleteFinishedTransfers() {
  int queued = 0;
  while (CURLMsg* message = curl_->multiInfoRead(AsMulti(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    // The message does not survive removing the handle, so take what is needed first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    char* owner = nullptr;
    curl_->easyGetinfo(easy, CURLINFO_PRIVATE, &owner);
    auto* transfer = reinterpret_cast<HttpTransfer*>(owner);
    Detach(*transfer);
    transfer->OnCurlDone(code);
  }
}

bool HttpClient::HasActiveTransfers() const { return !attached_.empty(); }

double HttpClient::SuggestedWaitSeconds() const {
  if (!HasActiveTransfers()) {
    return std::numeric_limits<double>::infinity();
  }
  long timeoutMs = -1;
  curl_->multiTimeout(AsMulti(multi_), &timeoutMs);
  if (timeoutMs < 0) {
    return kMaxWaitWhileActiveSeconds;
  }
  return std::min(static_cast<double>(timeoutMs) / 1000.0, kMaxWaitWhileActiveSeconds);
}

void HttpClient::WaitForActivity(double maxSeconds) {
  CheckThread();
  if (!HasActiveTransfers() || !(maxSeconds > 0.0)) {
    return;
  }
  constexpr double kLongestWaitMs = 60'000.0;
  const int waitMs = static_cast<int>(std::ceil(std::min(maxSeconds * 1000.0, kLongestWaitMs)));
  curl_->multiPoll(AsMulti(multi_), nullptr, 0, waitMs, nullptr);
}

const HttpSettings& HttpClient::Settings() const { return settings_; }

void HttpClient::SetSettings(HttpSettings settings) {
  CheckThread();
  settings_ = std::move(settings);
}

bool HttpClient::Attach(HttpTransfer& transfer) {
  CheckThread();
  if (transfer.IsAttached() || !EnsureMulti()) {
    return false;
  }
  if (curl_->multiAddHandle(AsMulti(multi_), static_cast<CURL*>(transfer.EasyHandle())) != CURLM_OK) {
    return false;
  }
  transfer.SetAttached(true);
  attached_.push_back(&transfer);
  return true;
}

void HttpClient::Detach(HttpTransfer& transfer) {
  CheckThread();
  if (!transfer.IsAttached()) {
    return;
  }
  curl_->multiRemoveHandle(AsMulti(multi_), static_cast<CURL*>(transfer.EasyHandle()));
  transfer.SetAttached(false);
  std::erase(attached_, &transfer);
}

void HttpClient::CheckThread() const {
  if (std::this_thread::get_id() != ownerThread_) {
    Log::Error(
        "HttpClient used off the main thread: requests belong to the main thread; "
        "post the work there with MainThreadDispatcher::Post");
    assert(false && "HttpClient used off the main thread");
  }
}

}  // namespace Platform
