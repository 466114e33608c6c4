// A server's answer, status line, headers and body, exactly as the input gives it: a loopback
// socket in this process sends the bytes and closes, and the real client takes them in.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzCheck.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace {

constexpr std::uint64_t kMaxBodyBytes = 2048;

// Answers each connection with the current response once the request's head has arrived.
class RawServer {
 public:
  RawServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    Fuzz::Require(listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                      listen(listener_, 8) == 0 &&
                      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0,
                  "the loopback server listens");
    port_ = ntohs(address.sin_port);
    std::thread([this] { Serve(); }).detach();
  }

  void SetResponse(std::string response) {
    std::lock_guard lock(mutex_);
    response_ = std::move(response);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/file"; }

 private:
  void Serve() {
    for (;;) {
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ReadRequestHead(connection);
      std::string response;
      {
        std::lock_guard lock(mutex_);
        response = response_;
      }
      for (std::size_t sent = 0; sent < response.size();) {
        const ssize_t written = send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
      }
      shutdown(connection, SHUT_RDWR);
      close(connection);
    }
  }

  static void ReadRequestHead(int connection) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      head.append(buffer, static_cast<std::size_t>(got));
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string response_;
};

RawServer* server = nullptr;

void CheckOutcome(const Platform::HttpRequest& request) {
  using Platform::HttpResult;
  Fuzz::Require(request.IsDone() && request.Result() != HttpResult::InProgress, "the request ends");
  const auto& bytes = request.Bytes();
  if (request.Result() != HttpResult::Success) {
    Fuzz::Require(bytes.empty(), "a failed request keeps no body");
    Fuzz::Require(!request.Error().empty(), "a failure says why");
    return;
  }
  Fuzz::Require(request.Error().empty(), "a success carries no error");
  Fuzz::Require(request.ResponseCode() < 400, "an error status is never a success");
  Fuzz::Require(bytes.size() <= kMaxBodyBytes, "a success stays within the body cap");
  const std::string raw(bytes.begin(), bytes.end());
  const std::string text = request.Text();
  Fuzz::Require(text == raw || (raw.compare(0, 3, "\xEF\xBB\xBF") == 0 && text == raw.substr(3)),
                "the text is the body without its byte order mark");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Platform::Log::SetConsoleEnabled(false);
  server = new RawServer();
  Platform::HttpSettings settings;
  settings.maxTextBodyBytes = kMaxBodyBytes;
  // A redirect must not leave the loopback server: the first one already ends the request.
  settings.maxRedirects = 0;
  settings.connectTimeoutSeconds = 2;
  settings.lowSpeedTimeSeconds = 2;
  Platform::HttpClient::Instance().SetSettings(settings);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  server->SetResponse(std::string(reinterpret_cast<const char*>(data), size));
  Platform::HttpRequest request(server->Url());
  request.WaitUntilDone();
  CheckOutcome(request);
  return 0;
}
