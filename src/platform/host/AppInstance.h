#pragma once
// Desktop. The app's one instance on a data folder: while it runs it holds the folder's lock
// (instance.lock, which the system lets go of when the process ends, however it ends) and takes
// the requests of later starts on the folder's socket (InstanceSocket). So two runs never share
// one preference file, and "Open with" on a second file reaches the app that is open.
//
// Guarantees: requests are read on a thread of the instance's own and handed to the listener
// there, one at a time, only from a peer of the same user; a message that is not a request is
// dropped with a warning. Ending the instance stops the thread and removes the socket; the lock
// goes with the process.
#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/host/InstanceSocket.h"

namespace Platform::Host {

class AppInstance {
 public:
  enum class Outcome { Claimed, HeldByAnother, Failed };

  // Claims `dataFolder` for this process (making it if need be). Claimed: the instance is
  // returned, its socket listening (requests wait until Listen). HeldByAnother: a running app
  // holds it. Failed: `error` says why (no lock can be taken there).
  static std::unique_ptr<AppInstance> Claim(const std::filesystem::path& dataFolder, Outcome& outcome,
                                            std::string& error);
  ~AppInstance();
  AppInstance(const AppInstance&) = delete;
  AppInstance& operator=(const AppInstance&) = delete;

  // Starts handing requests to `onRequest`, on the instance's thread.
  void Listen(std::function<void(const InstanceRequest&)> onRequest);
  // Stops taking requests (a later start is told the app does not answer) and waits for the
  // thread, so nothing reaches what `onRequest` used any more; the lock stays held.
  void StopListening();
  const std::filesystem::path& Socket() const { return socket_; }

  // Tests: the user a peer must be (this process's by default).
  void SetExpectedPeer(uid_t uid) { expectedPeer_ = uid; }

 private:
  AppInstance(int lockFd, int listenFd, std::filesystem::path socket);
  void Serve();
  void Answer(int connection);

  int lockFd_;
  int listenFd_;
  std::filesystem::path socket_;
  std::function<void(const InstanceRequest&)> onRequest_;
  std::atomic<uid_t> expectedPeer_;
  std::atomic<bool> ending_{false};
  std::thread thread_;
};

}  // namespace Platform::Host
