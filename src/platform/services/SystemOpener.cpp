#include "platform/services/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log/Log.h"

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

// Runs xdg-open with one argument and reaps it on a detached thread, so nothing waits on the
// opener and no zombie is left behind.
void SpawnXdgOpen(const std::string& target) {
  if (!target.empty() && target[0] == '-') {
    Log::Warning("Opener: refused a target that looks like an option: " + target);
    return;
  }
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::Warning("Opener: cannot start xdg-open (" + std::string(std::strerror(rc)) + ") for " + target);
    return;
  }
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

ISystemOpener& SystemOpener::Current() { return *CurrentOpener(); }

void SystemOpener::Set(std::shared_ptr<ISystemOpener> opener) {
  CurrentOpener() = opener ? std::move(opener) : std::make_shared<DesktopOpener>();
}

void DesktopOpener::OpenFile(const std::string& path) {
  if (path.empty() || path[0] != '/') {
    Log::Warning("Opener: refused a file path that is not absolute: " + path);
    return;
  }
  Log::Info("Opener: opening file " + path);
  SpawnXdgOpen(path);
}

void DesktopOpener::OpenUrl(const std::string& url) {
  if (!IsAllowedUrl(url)) {
    Log::Warning("Opener: refused an address that is not http, https or mailto: " + url);
    return;
  }
  Log::Info("Opener: opening " + url);
  SpawnXdgOpen(url);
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
