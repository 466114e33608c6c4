#include "platform/host/InstanceHandOver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform::Host {
namespace {

// The running app answers from a thread of its own at once; a busy machine gets some slack.
constexpr int kAnswerWaitMs = 5000;

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    sent += static_cast<std::size_t>(count);
  }
  return true;
}

bool AnswerIsOk(int fd) {
  std::string answer;
  char buffer[16];
  while (answer.size() < 3) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, kAnswerWaitMs) <= 0) return false;
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(count));
  }
  return answer == "ok\n";
}

}  // namespace

bool InstanceHandOver::Send(const std::filesystem::path& dataFolder, const InstanceRequest& request,
                            std::string& error) {
  const auto path = InstanceSocket::For(dataFolder, error);
  if (path.empty()) return false;
  sockaddr_un address{};
  socklen_t length = 0;
  int folderFd = -1;
  if (!InstanceSocket::Address(path, &address, length, folderFd, error)) return false;
  Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const bool connected = socket.Get() >= 0 && ::connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), length) == 0;
  const int reason = errno;
  if (folderFd >= 0) ::close(folderFd);
  if (!connected) {
    error = "it does not answer at " + path.string() + " (" + std::strerror(reason) + ")";
    return false;
  }
  if (!InstanceSocket::PeerIs(socket.Get(), ::getuid())) {
    error = "the socket " + path.string() + " is not this user's app";
    return false;
  }
  if (!SendAll(socket.Get(), request.Encode()) || ::shutdown(socket.Get(), SHUT_WR) != 0 || !AnswerIsOk(socket.Get())) {
    error = "it took no request at " + path.string();
    return false;
  }
  return true;
}

}  // namespace Platform::Host
