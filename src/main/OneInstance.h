#pragma once
// One app on a data folder at a time: a run that keeps its preferences in a data folder claims
// it (Platform::Host::AppInstance). When another app holds it, a window start hands its request
// to that one (an add-on file to open, or only: bring the window forward) and ends with 0; a run
// without a window (headless, the tour on that folder) refuses with 1. Two runs never share one
// preference file.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "platform/host/AppInstance.h"

namespace Platform::Host {
class WindowHost;
}

namespace LoomwingMods::App {

class AppSession;

class OneInstance {
 public:
  enum class Role { Run, Ended };

  // `file` is the add-on file a window start was asked to open (empty: none).
  OneInstance(const std::filesystem::path& dataFolder, bool windowStart, const std::filesystem::path& file,
              std::ostream& out, std::ostream& err);
  ~OneInstance();
  OneInstance(const OneInstance&) = delete;
  OneInstance& operator=(const OneInstance&) = delete;

  // Run: this run goes on (it holds the folder, or no lock could be had there at all). Ended:
  // it is over, with ExitCode(): the request was handed over, or the run refused.
  Role GetRole() const { return role_; }
  int ExitCode() const { return exitCode_; }

  // Hands the requests of later starts to `session` on the main thread, bringing `host`'s window
  // forward (none: headless), until StopServing.
  void Serve(AppSession& session, Platform::Host::WindowHost* host);
  void StopServing();

 private:
  void HandOver(const std::filesystem::path& dataFolder, bool windowStart, const std::filesystem::path& file,
                std::ostream& out, std::ostream& err);

  std::unique_ptr<Platform::Host::AppInstance> instance_;
  Role role_ = Role::Run;
  int exitCode_ = 0;
};

}  // namespace LoomwingMods::App
