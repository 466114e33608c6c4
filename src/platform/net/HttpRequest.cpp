#include "platform/net/HttpRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

#include "platform/log/Log.h"
#include "platform/net/FileUrl.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"

namespace Platform {

namespace {

// How long one wait inside WaitUntilDone may last before the transfers are driven again.
constexpr double kWaitSliceSeconds = 0.1;

}  // namespace

HttpRequest::HttpRequest(std::string url) : transfer_(std::make_unique<HttpTransfer>(std::move(url))) {}

HttpRequest HttpRequest::ForFile(const std::filesystem::path& path) { return HttpRequest(FileUrl(path)); }

HttpRequest HttpRequest::ToFile(std::string url, std::filesystem::path file) {
  HttpRequest request(std::move(url));
  request.transfer_->SaveBodyTo(std::move(file));
  return request;
}

HttpRequest::~HttpRequest() = default;
HttpRequest::HttpRequest(HttpRequest&& other) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept = default;

void HttpRequest::Send() {
  if (Transfer().WasStarted()) {
    Log::Warning(fmt::format("HttpRequest::Send called again for a request already sent ({}); ignored",
                             ToString(transfer_->Result())));
    return;
  }
  transfer_->Start(HttpClient::Instance().Settings());
}

bool HttpRequest::IsDone() const { return Transfer().IsDone(); }

HttpResult HttpRequest::Result() const { return Transfer().Result(); }

float HttpRequest::Progress() const { return Transfer().Progress(); }

const std::vector<std::uint8_t>& HttpRequest::Bytes() const { return Transfer().Body(); }

std::string HttpRequest::Text() const {
  const std::vector<std::uint8_t>& body = Transfer().Body();
  constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
  const bool hasMark =
      body.size() >= 3 && std::equal(std::begin(kByteOrderMark), std::end(kByteOrderMark), body.begin());
  return std::string(body.begin() + (hasMark ? 3 : 0), body.end());
}

const std::string& HttpRequest::Error() const { return Transfer().Error(); }

bool HttpRequest::CouldNotSave() const { return Transfer().CouldNotSave(); }

long HttpRequest::ResponseCode() const { return Transfer().ResponseCode(); }

const std::string& HttpRequest::Url() const { return Transfer().Url(); }

void HttpRequest::WaitUntilDone() {
  if (!Transfer().WasStarted()) {
    Send();
  }
  HttpClient& client = HttpClient::Instance();
  while (!transfer_->IsDone()) {
    client.Poll();
    if (transfer_->IsDone()) {
      break;
    }
    client.WaitForActivity(kWaitSliceSeconds);
  }
}

void HttpRequest::Abort() { Transfer().Abort(); }

HttpTransfer& HttpRequest::Transfer() const {
  assert(transfer_ && "HttpRequest used after being moved from");
  return *transfer_;
}

}  // namespace Platform
