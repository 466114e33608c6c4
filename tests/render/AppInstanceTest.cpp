// One app on a data folder: the first claim holds it, a second is told another holds it, and a
// request handed over reaches the holder's listener, only from the same user, only as a request.
#include "platform/host/AppInstance.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/host/InstanceHandOver.h"
#include "platform/host/InstanceSocket.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::Host::AppInstance;
using Platform::Host::InstanceHandOver;
using Platform::Host::InstanceRequest;
using Platform::Host::InstanceSocket;
using testing::HasSubstr;

// What the holder's listener was handed, waited for without a clock.
class Received {
 public:
  void Add(const InstanceRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    arrived_.notify_all();
  }
  std::vector<fs::path> Files(std::size_t count) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
    std::vector<fs::path> files;
    for (auto& request : requests_) files.push_back(request.file);
    return files;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<InstanceRequest> requests_;
};

class AppInstanceTest : public testing::TestWithParam<bool> {
 protected:
  // With a runtime folder of the user's, the socket goes there; without, into the data folder.
  AppInstanceTest() : runtime_("XDG_RUNTIME_DIR", GetParam() ? std::optional<std::string>(runtimeFolder_.Path().string()) : std::nullopt) {}

  std::unique_ptr<AppInstance> Claim(AppInstance::Outcome& outcome) {
    std::string error;
    auto instance = AppInstance::Claim(data_.Path(), outcome, error);
    EXPECT_NE(outcome, AppInstance::Outcome::Failed) << error;
    return instance;
  }

  Testing::TempFolder runtimeFolder_;
  Testing::ScopedEnv runtime_;
  Testing::TempFolder data_;
};

TEST_P(AppInstanceTest, TheFirstClaimHoldsTheFolderAndTakesTheRequestsOfLaterStarts) {
  AppInstance::Outcome first, second;
  auto holder = Claim(first);
  ASSERT_EQ(first, AppInstance::Outcome::Claimed);
  EXPECT_EQ(Claim(second), nullptr);
  EXPECT_EQ(second, AppInstance::Outcome::HeldByAnother);

  Received received;
  holder->Listen([&](const InstanceRequest& request) { received.Add(request); });
  std::string error;
  ASSERT_TRUE(InstanceHandOver::Send(data_.Path(), InstanceRequest{"/home/player/Downloads/Dragon Flight.mcaddon"}, error))
      << error;
  ASSERT_TRUE(InstanceHandOver::Send(data_.Path() / ".", InstanceRequest{}, error)) << "the same folder otherwise named: " << error;
  EXPECT_THAT(received.Files(2), testing::ElementsAre(fs::path("/home/player/Downloads/Dragon Flight.mcaddon"), fs::path()));

  // Nobody but the user can even reach the socket.
  struct stat folder {};
  ASSERT_EQ(stat(holder->Socket().parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 077, 0u);
  EXPECT_EQ(folder.st_uid, getuid());

  holder.reset();
  AppInstance::Outcome again;
  EXPECT_NE(Claim(again), nullptr) << "the folder is free once its holder has ended";
  EXPECT_EQ(again, AppInstance::Outcome::Claimed);
}

TEST_P(AppInstanceTest, APeerOfAnotherUserOrAMessageThatIsNoRequestIsRefused) {
  AppInstance::Outcome outcome;
  auto holder = Claim(outcome);
  ASSERT_NE(holder, nullptr);
  Received received;
  holder->Listen([&](const InstanceRequest& request) { received.Add(request); });
  {
    // As if the start were another user's: the holder checks who is at the other end.
    Testing::ExpectLog refused{Platform::Log::Level::Warning, "Instance: a request from another user was refused"};
    holder->SetExpectedPeer(getuid() + 1);
    std::string error;
    EXPECT_FALSE(InstanceHandOver::Send(data_.Path(), InstanceRequest{"/tmp/a.mcpack"}, error));
    EXPECT_THAT(error, HasSubstr("took no request"));
    holder->SetExpectedPeer(getuid());
  }
  for (const std::string& message : {std::string("open\0relative.mcpack\0", 21), std::string("delete\0/", 8),
                                     std::string(InstanceSocket::kLongestMessage + 1, 'x')}) {
    Testing::ExpectLog dropped{Platform::Log::Level::Warning, "Instance: a later start sent something that is not a request"};
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    socklen_t length = 0;
    int folderFd = -1;
    std::string error;
    ASSERT_TRUE(InstanceSocket::Address(holder->Socket(), &address, length, folderFd, error)) << error;
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    send(fd, message.data(), message.size(), MSG_NOSIGNAL);
    shutdown(fd, SHUT_WR);
    char answer[8];
    EXPECT_LE(read(fd, answer, sizeof answer), 0) << "no answer to what is not a request";
    close(fd);
    if (folderFd >= 0) close(folderFd);
  }
  std::string error;
  ASSERT_TRUE(InstanceHandOver::Send(data_.Path(), InstanceRequest{"/tmp/b.mcpack"}, error)) << error;
  EXPECT_THAT(received.Files(1), testing::ElementsAre(fs::path("/tmp/b.mcpack")));
}

TEST_P(AppInstanceTest, AnotherUserCannotReachTheSocketAtAll) {
  if (getuid() != 0) GTEST_SKIP() << "needs to run a process as another user";
  AppInstance::Outcome outcome;
  auto holder = Claim(outcome);
  ASSERT_NE(holder, nullptr);
  holder->Listen([](const InstanceRequest&) {});
  const fs::path socketPath = holder->Socket();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    _exit(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another user connected to the app";
}

INSTANTIATE_TEST_SUITE_P(SocketPlaces, AppInstanceTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "InTheRuntimeFolder" : "InTheDataFolder";
                         });

TEST(InstanceRequest, IsOneAbsolutePathOrNone) {
  for (const InstanceRequest& request : {InstanceRequest{}, InstanceRequest{"/a b/c\xC3\xA7.mcaddon"}}) {
    const auto decoded = InstanceRequest::Decode(request.Encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->file, request.file);
  }
  for (const std::string& message : {std::string(), std::string("open"), std::string("open\0", 5),
                                     std::string("open\0a.mcpack\0", 14), std::string("open\0/a\0/b\0", 11),
                                     std::string("show\0extra", 10)}) {
    EXPECT_FALSE(InstanceRequest::Decode(message)) << message;
  }
}

}  // namespace
