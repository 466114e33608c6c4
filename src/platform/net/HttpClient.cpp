#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/Log.h"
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

HttpClient::HttpClient() : ownerThread_(std::this_thread::get_id()) {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::Error("HTTP client: libcurl could not be initialised; every request will fail");
  }
  multi_ = curl_multi_init();
  if (multi_ == nullptr) {
    Log::Error("HTTP client: no multi handle; every request will fail");
  }
}

void HttpClient::Poll() {
  CheckThread();
  if (activeTransfers_ == 0) {
    return;
  }
  int running = 0;
  if (const CURLMcode code = curl_multi_perform(AsMulti(multi_), &running); code != CURLM_OK) {
    Log::Error(std::string("HTTP client: transfers could not advance: ") + curl_multi_strerror(code));
  }
  CompleteFinishedTransfers();
}

void HttpClient::CompleteFinishedTransfers() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(AsMulti(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    // The message does not survive removing the handle, so take what is needed first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    auto* transfer = reinterpret_cast<HttpTransfer*>(owner);
    Detach(*transfer);
    transfer->OnCurlDone(code);
  }
}

bool HttpClient::HasActiveTransfers() const { return activeTransfers_ > 0; }

double HttpClient::SuggestedWaitSeconds() const {
  if (!HasActiveTransfers()) {
    return std::numeric_limits<double>::infinity();
  }
  long timeoutMs = -1;
  curl_multi_timeout(AsMulti(multi_), &timeoutMs);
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
  curl_multi_poll(AsMulti(multi_), nullptr, 0, waitMs, nullptr);
}

const HttpSettings& HttpClient::Settings() const { return settings_; }

void HttpClient::SetSettings(HttpSettings settings) {
  CheckThread();
  settings_ = std::move(settings);
}

bool HttpClient::Attach(HttpTransfer& transfer) {
  CheckThread();
  if (multi_ == nullptr || transfer.IsAttached()) {
    return false;
  }
  if (curl_multi_add_handle(AsMulti(multi_), static_cast<CURL*>(transfer.EasyHandle())) != CURLM_OK) {
    return false;
  }
  transfer.SetAttached(true);
  ++activeTransfers_;
  return true;
}

void HttpClient::Detach(HttpTransfer& transfer) {
  CheckThread();
  if (!transfer.IsAttached()) {
    return;
  }
  curl_multi_remove_handle(AsMulti(multi_), static_cast<CURL*>(transfer.EasyHandle()));
  transfer.SetAttached(false);
  --activeTransfers_;
}

void HttpClient::CheckThread() const {
  if (std::this_thread::get_id() != ownerThread_) {
    Log::Error(
        "HttpClient used off the main thread: requests belong to the main thread; "
        "post the work there with MainThreadDispatcher::Post");
    assert(!"HttpClient used off the main thread");
  }
}

}  // namespace Platform
