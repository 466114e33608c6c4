#include "main/OneInstance.h"

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "main/AppSession.h"
#include "platform/host/InstanceHandOver.h"
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace LoomwingMods::App {
namespace {

namespace fs = std::filesystem;
using Platform::Host::AppInstance;

// An app that holds the folder but does not answer may be just ending (its lock goes with it) or
// just starting (it answers once it is up): tried again for this long.
constexpr auto kPatience = std::chrono::seconds(3);
constexpr auto kBetweenTries = std::chrono::milliseconds(100);

}  // namespace

OneInstance::OneInstance(const fs::path& dataFolder, bool windowStart, const fs::path& file, std::ostream& out,
                         std::ostream& err) {
  AppInstance::Outcome outcome;
  std::string error;
  instance_ = AppInstance::Claim(dataFolder, outcome, error);
  if (outcome == AppInstance::Outcome::Failed) {
    // A folder where no lock can be taken (read-only, or not a folder): the run says so itself.
    Platform::Log::Warning("Instance: " + error);
    return;
  }
  if (outcome == AppInstance::Outcome::HeldByAnother) HandOver(dataFolder, windowStart, file, out, err);
}

OneInstance::~OneInstance() = default;

void OneInstance::HandOver(const fs::path& dataFolder, bool windowStart, const fs::path& file, std::ostream& out,
                           std::ostream& err) {
  role_ = Role::Ended;
  const std::string folder = dataFolder.string();
  if (!windowStart) {
    err << "loomwing-mods: Loomwing Mods already runs on the data folder " << folder
        << "; --data-dir chooses another\n";
    exitCode_ = 1;
    return;
  }
  Platform::Host::InstanceRequest request;
  if (!file.empty()) request.file = fs::absolute(file).lexically_normal();
  const auto giveUpAt = std::chrono::steady_clock::now() + kPatience;
  std::string error;
  for (;;) {
    if (Platform::Host::InstanceHandOver::Send(dataFolder, request, error)) {
      out << "Loomwing Mods already runs on the data folder " << folder << ": "
          << (file.empty() ? std::string("its window was asked to come forward")
                           : "it was asked to open " + request.file.string())
          << "\n";
      exitCode_ = 0;
      return;
    }
    if (std::chrono::steady_clock::now() >= giveUpAt) break;
    std::this_thread::sleep_for(kBetweenTries);
    AppInstance::Outcome outcome;
    std::string claimError;
    if (auto claimed = AppInstance::Claim(dataFolder, outcome, claimError)) {
      // The other one has ended meanwhile: this start is the app now.
      instance_ = std::move(claimed);
      role_ = Role::Run;
      return;
    }
  }
  err << "loomwing-mods: Loomwing Mods holds the data folder " << folder << " but " << error
      << "; close it, or choose another folder with --data-dir\n";
  exitCode_ = 1;
}

void OneInstance::Serve(AppSession& session, Platform::Host::WindowHost* host) {
  if (!instance_) return;
  instance_->Listen([&session, host](const Platform::Host::InstanceRequest& request) {
    // Stopped before the session and the host go, so both outlive every request taken.
    Platform::MainThreadDispatcher::Post([&session, host, request] {
      if (host) host->Raise();
      if (!request.file.empty()) session.OpenAddonFile(request.file);
    });
  });
}

void OneInstance::StopServing() {
  if (instance_) instance_->StopListening();
}

}  // namespace LoomwingMods::App
