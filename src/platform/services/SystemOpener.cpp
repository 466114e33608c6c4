#include "platform/services/SystemOpener.h"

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

// Runs xdg-open with one argument and reaps it on a detached thread, so nothing waits on the
// opener and no zombie is left behind. A failure goes to `onFailure` on the main thread.
void SpawnXdgOpen(const std::string& target, ISystemOpener::FailureCallback onFailure = nullptr) {
  if (!target.empty() && target[0] == '-') {
    Log::Warning("Opener: refused a target that looks like an option: " + target);
    Fail(onFailure, "the system opener refused the file's name");
    return;
  }
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::Warning("Opener: cannot start xdg-open (" + std::string(std::strerror(rc)) + ") for " + target);
    Fail(onFailure, "the system opener xdg-open cannot be started (" + std::string(std::strerror(rc)) + ")");
    return;
  }
  std::thread([pid, target, onFailure = std::move(onFailure)] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string reason = ExitReason(status);
    Log::Warning("Opener: " + reason + ": " + target);
    if (onFailure) MainThreadDispatcher::Post([onFailure, reason] { onFailure(reason); });
  }).detach();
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
  Log::Info("Opener: opening file " + path);
  SpawnXdgOpen(path, std::move(onFailure));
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
