#include "platform/host/AppInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform::Host {
namespace {

namespace fs = std::filesystem;

// A later start writes its request at once; one that does not is not waited for long.
constexpr int kRequestWaitMs = 2000;

std::string Errno(const std::string& step) { return step + ": " + std::strerror(errno); }

int Listening(const fs::path& socket, std::string& error) {
  sockaddr_un address{};
  socklen_t length = 0;
  int folderFd = -1;
  if (!InstanceSocket::Address(socket, &address, length, folderFd, error)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Only the lock's holder gets here: a socket left by one that ended is stale.
  ::unlink(socket.c_str());
  const bool listening = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0;
  if (!listening) error = Errno("cannot listen on " + socket.string());
  if (folderFd >= 0) ::close(folderFd);
  if (!listening && fd >= 0) ::close(fd);
  return listening ? fd : -1;
}

// Reads the whole message (the peer ends it by shutting down its side), within a bound.
bool ReadMessage(int fd, std::string& message) {
  char buffer[1024];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, kRequestWaitMs) <= 0) return false;
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0;
    message.append(buffer, static_cast<std::size_t>(count));
    if (message.size() > InstanceSocket::kLongestMessage) return false;
  }
}

}  // namespace

std::unique_ptr<AppInstance> AppInstance::Claim(const fs::path& dataFolder, Outcome& outcome, std::string& error) {
  outcome = Outcome::Failed;
  std::error_code made;
  fs::create_directories(dataFolder, made);
  const fs::path lock = dataFolder / InstanceSocket::kLockName;
  const int lockFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd < 0) {
    error = Errno("cannot open " + lock.string());
    return nullptr;
  }
  if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(lockFd);
    if (reason == EWOULDBLOCK) {
      outcome = Outcome::HeldByAnother;
    } else {
      error = "cannot lock " + lock.string() + ": " + std::strerror(reason);
    }
    return nullptr;
  }
  const fs::path socket = InstanceSocket::For(dataFolder, error);
  const int listenFd = socket.empty() ? -1 : Listening(socket, error);
  if (listenFd < 0) {
    // The lock alone still keeps a second run off this data folder; later starts are told the app
    // does not answer.
    Log::Warning("Instance: later starts cannot reach this one: " + error);
  }
  outcome = Outcome::Claimed;
  return std::unique_ptr<AppInstance>(new AppInstance(lockFd, listenFd, listenFd < 0 ? fs::path() : socket));
}

AppInstance::AppInstance(int lockFd, int listenFd, fs::path socket)
    : lockFd_(lockFd), listenFd_(listenFd), socket_(std::move(socket)), expectedPeer_(::getuid()) {}

AppInstance::~AppInstance() {
  StopListening();
  if (listenFd_ >= 0) {
    ::unlink(socket_.c_str());
    ::close(listenFd_);
  }
  ::close(lockFd_);
}

void AppInstance::StopListening() {
  ending_ = true;
  // Wakes the thread's accept.
  if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
}

void AppInstance::Listen(std::function<void(const InstanceRequest&)> onRequest) {
  if (listenFd_ < 0 || thread_.joinable() || ending_) return;
  onRequest_ = std::move(onRequest);
  Log::Info("Instance: taking the requests of later starts at " + socket_.string());
  thread_ = std::thread([this] { Serve(); });
}

void AppInstance::Serve() {
  while (!ending_) {
    const int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // shut down as the instance ends
    }
    Answer(connection);
    ::close(connection);
  }
}

void AppInstance::Answer(int connection) {
  if (!InstanceSocket::PeerIs(connection, expectedPeer_)) {
    Log::Warning("Instance: a request from another user was refused");
    return;
  }
  std::string message;
  const auto request = ReadMessage(connection, message) ? InstanceRequest::Decode(message) : std::nullopt;
  if (!request) {
    Log::Warning("Instance: a later start sent something that is not a request; dropped");
    return;
  }
  constexpr const char kAnswer[] = "ok\n";
  [[maybe_unused]] const ssize_t written = ::send(connection, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
  Log::Info(request->file.empty() ? std::string("Instance: a later start asked for the window")
                                  : "Instance: a later start asked to open " + request->file.string());
  if (onRequest_) onRequest_(*request);
}

}  // namespace Platform::Host
