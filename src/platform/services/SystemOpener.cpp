#include "platform/services/SystemOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"

extern char** environ;

namespace Platform {
namespace {

std::shared_ptr<ISystemOpener>& CurrentOpener() {
  static std::shared_ptr<ISystemOpener> opener = std::make_shared<DesktopOpener>();
  return opener;
}

bool IsAllowedUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (url.rfind(scheme, 0) == 0) return true;
  }
  return false;
}

void Fail(const ISystemOpener::FailureCallback& onFailure, const std::string& reason) {
  if (onFailure) onFailure(reason);
}

// What xdg-open's exit status says (its manual page), in the opener's words.
std::string ExitReason(int status) {
  if (!WIFEXITED(status)) return "the system opener xdg-open stopped before it opened the file";
  switch (WEXITSTATUS(status)) {
    case 2: return "the system opener found no such file";
    case 3: return "the system opener xdg-open lacks a tool it needs to open the file";
    case 4: return "the system opener has no app that opens this file";
    default: return "the system opener xdg-open failed with exit status " + std::to_string(WEXITSTATUS(status));
  }
}

// Starts `command` as a process of its own session with the default signal handling, and reaps
// it on a detached thread, so nothing waits on it and no zombie is left behind; `onExit` hears
// its status there. Answers the error number when it cannot be started (0: started).
int SpawnDetached(const std::vector<std::string>& command, std::function<void(int status)> onExit) {
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGCHLD, SIGHUP}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) return rc;
  std::thread([pid, onExit = std::move(onExit)] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (onExit) onExit(status);
  }).detach();
  return 0;
}

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Runs xdg-open with one argument in the background. A failure goes to `onFailure` on the main thread.
void SpawnXdgOpen(const std::string& target, ISystemOpener::FailureCallback onFailure = nullptr) {
  if (!target.empty() && target[0] == '-') {
    Log::Warning("Opener: refused a target that looks like an option: " + target);
    Fail(onFailure, "the system opener refused the file's name");
    return;
  }
  int rc = SpawnDetached({"xdg-open", target}, [target, onFailure](int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string reason = ExitReason(status);
    Log::Warning("Opener: " + reason + ": " + target);
    if (onFailure) MainThreadDispatcher::Post([onFailure, reason] { onFailure(reason); });
  });
  if (rc != 0) {
    Log::Warning("Opener: cannot start xdg-open (" + std::string(std::strerror(rc)) + ") for " + target);
    Fail(onFailure, "the system opener xdg-open cannot be started (" + std::string(std::strerror(rc)) + ")");
  }
}

}  // namespace

ISystemOpener& SystemOpener::Current() { return *CurrentOpener(); }

void SystemOpener::Set(std::shared_ptr<ISystemOpener> opener) {
  CurrentOpener() = opener ? std::move(opener) : std::make_shared<DesktopOpener>();
}

void DesktopOpener::OpenFile(const std::string& path, FailureCallback onFailure) {
  if (path.empty() || path[0] != '/') {
    Log::Warning("Opener: refused a file path that is not absolute: " + path);
    Fail(onFailure, "the system opener refused a file path that is not absolute");
    return;
  }
  Handoff handoff = HandOff(path);
  if (handoff.handler) return;
  Log::Warning("Opener: " + handoff.failure + ": " + path);
  Fail(onFailure, handoff.failure);
}

DesktopOpener::Handoff DesktopOpener::HandOff(const std::string& path) const {
  HandlerChoice choice = chooser_->Choose(path);
  if (!choice.handler) return {std::nullopt, choice.reason};
  const FileHandler& handler = *choice.handler;
  Log::Info("Opener: handing " + path + " to " + handler.Describe());
  const std::string name = handler.name;
  int rc = SpawnDetached(handler.command, [name](int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    Log::Warning("Opener: " + name + " ended with " + StatusText(status));
  });
  if (rc != 0) {
    return {std::nullopt, "the system opener cannot start " + name + " (" + handler.command.front() + ": " +
                              std::strerror(rc) + ")"};
  }
  return {choice.handler, {}};
}

void DesktopOpener::OpenUrl(const std::string& url, FailureCallback onFailure) {
  if (!IsAllowedUrl(url)) {
    Log::Warning("Opener: refused an address that is not http, https or mailto: " + url);
    Fail(onFailure, "the system opener refused an address that is not http, https or mailto");
    return;
  }
  Log::Info("Opener: opening " + url);
  SpawnXdgOpen(url, std::move(onFailure));
}

void RecordingOpener::OpenUrl(const std::string& url, FailureCallback onFailure) {
  opened_.push_back({Opened::Kind::Url, url});
  if (!failUrls_.empty()) Fail(onFailure, failUrls_);
}

void RecordingOpener::OpenFile(const std::string& path, FailureCallback onFailure) {
  opened_.push_back({Opened::Kind::File, path});
  if (!failFiles_.empty()) Fail(onFailure, failFiles_);
}

std::vector<std::string> RecordingOpener::Files() const {
  std::vector<std::string> files;
  for (auto& o : opened_) {
    if (o.kind == Opened::Kind::File) files.push_back(o.target);
  }
  return files;
}

std::vector<std::string> RecordingOpener::Urls() const {
  std::vector<std::string> urls;
  for (auto& o : opened_) {
    if (o.kind == Opened::Kind::Url) urls.push_back(o.target);
  }
  return urls;
}

}  // namespace Platform
