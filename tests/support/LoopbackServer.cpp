#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace Testing {

LoopbackServer::LoopbackServer() {
  // One request per connection: a kept-alive connection would hold a server worker (and so the
  // shutdown) for the whole keep-alive time-out.
  server_.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
  if (thread_.joinable()) {
    server_.stop();
    thread_.join();
  }
}

bool LoopbackServer::Start() {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    return false;
  }
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() only works on a running server, so do not hand it out before it runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int UnusedLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  // Bound but never listening, then closed: a connection there is refused.
  ::close(fd);
  return port;
}

}  // namespace Testing
