// The staging half of MinecraftPlugin: packaged add-ons copied into the staging folder, and
// downloads kept there.
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "install/InstallerUnreachable.h"
#include "install/MinecraftPlugin.h"
#include "install/ModFileName.h"
#include "install/StagedFile.h"
#include "platform/log/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/FileHandlerChooser.h"
#include "platform/services/SystemOpener.h"

using namespace LoomwingMods::Install;

namespace {

using LoomwingMods::Install::Refusal;
using LoomwingMods::Install::IsPlainFileName;
using LoomwingMods::Install::StagedFile;

// Control characters (a NUL among them) shown as '?', so the log line stays one readable line.
std::string Printable(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
  }
  return shown;
}

std::string NotPlainFileName(const std::string& modName) {
  return "'" + Printable(modName) + "' is not a plain file name";
}

void RequirePlainFileName(const std::string& modName) {
  if (!IsPlainFileName(modName)) throw std::invalid_argument(NotPlainFileName(modName));
}

bool IsLocalFileUrl(const std::string& url) {
  constexpr std::string_view kFileScheme = "file:";
  if (url.size() < kFileScheme.size()) return false;
  for (std::size_t i = 0; i < kFileScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kFileScheme[i]) return false;
  }
  return true;
}

}  // namespace

void MinecraftPlugin::AddModFromApp(const std::string& modName, FailureAction onFailed) {
  try {
    MoveToPersistFolderInternal(modName);
  } catch (const std::exception& error) {
    Platform::Log::Error(std::string("Add-on not staged: ") + error.what());
    if (onFailed) onFailed(Refusal::Of("staging_failed", error.what()));
    return;
  }
  Platform::SystemOpener::Current().OpenFile(addonsPath + modName, [onFailed](const std::string& reason) {
    if (!onFailed) return;
    const bool noLauncher = reason.starts_with(Platform::IFileHandlerChooser::kNotFoundPrefix);
    onFailed(Refusal::Of(noLauncher ? "no_launcher" : "opener_failed", reason));
  });
}

void MinecraftPlugin::AddModFromAppManually(const std::string& modName, const std::string& saveFileName) {
  // The same words the plugin refuses with, so the result screen tells it the same way.
  std::filesystem::path game = GameFolder();
  std::error_code error;
  if (!std::filesystem::exists(game, error)) {
    std::string reason = "the game was not found: " + game.string() + " does not exist";
    Platform::Log::Warning("Add-on not installed: " + reason);
    ReportToCallbacks(Refusal::Of("game_missing", reason, {{"path", game.string()}}));
    return;
  }
  try {
    MoveToPersistFolderInternal(modName);
  } catch (const std::exception& failure) {
    Platform::Log::Error(std::string("Add-on not staged: ") + failure.what());
    ReportToCallbacks(Refusal::Of("staging_failed", failure.what()));
    return;
  }
  try {
    // A bridge that has not reached the plugin yet does so here, handing over its callbacks.
    EnsureConnected();
  } catch (const std::exception& failure) {
    // No plugin to ask (no Java VM): no report would come. A refusal of the callbacks is told below.
    if (!registrationError) {
      ReportToCallbacks(LoomwingMods::Install::InstallerUnreachable("installer_unavailable", failure.what()));
      throw;
    }
  }
  if (registrationError) {
    // The plugin would report to nobody: end the install with the reason.
    Platform::Log::Error("Add-on not applied: " + *registrationError);
    ReportToCallbacks(Refusal::Of("installer_unavailable", *registrationError));
    return;
  }
  try {
    CallAddModNative(modName, saveFileName);
  } catch (const std::exception& failure) {
    // The plugin never got the request (a Java error, no Java VM), so no report would come:
    // close the popup ourselves.
    ReportToCallbacks(LoomwingMods::Install::InstallerUnreachable("installer_unavailable", failure.what()));
    throw;
  }
}

void MinecraftPlugin::ReportToCallbacks(const Refusal& refusal) {
  if (lastCallbacks) {
    lastCallbacks->onError(refusal.ToReport());
  } else {
    Platform::Log::Warning("MinecraftPlugin: no callbacks registered to report: " + refusal.message);
  }
}

void MinecraftPlugin::MoveToPersistFolderInternal(const std::string& modName) {
  RequirePlainFileName(modName);
  std::filesystem::remove(addonsPath + modName);
  MoveModToPersistFolder(modName);
}

// A packaged file that is a plain file on the disk (the desktop's assets folder) is copied by the
// file system: about three times faster than reading it through the HTTP client's file:// read and
// writing the bytes back, for the same outcome. Anything else (a missing file, a folder, a source
// only the HTTP client can read) is read whole through the HTTP client and written in one piece.
// Either way the whole file is staged, or an error is thrown and nothing is.
void MinecraftPlugin::MoveModToPersistFolder(const std::string& modName) {
  const std::filesystem::path& assets = Configuration().packagedAssetsFolder;
  if (assets.empty()) {
    throw std::runtime_error("the packaged assets folder is not set (MinecraftPlugin::Configure)");
  }
  const std::filesystem::path source = assets.string() + "/addons/" + modName;
  const std::filesystem::path destination = addonsPath + modName;
  if (std::filesystem::is_regular_file(source)) {
    CheckDirectory();
    StagedFile::Copy(source, destination);
    return;
  }
  Platform::HttpRequest request = Platform::HttpRequest::ForFile(source);
  request.WaitUntilDone();
  if (request.Result() != Platform::HttpResult::Success) {
    throw std::runtime_error("cannot read the packaged add-on: " + request.Error());
  }
  CheckDirectory();
  StagedFile::Write(destination, request.Bytes());
}

void MinecraftPlugin::CheckDirectory() {
  if (!std::filesystem::is_directory(addonsPath)) std::filesystem::create_directories(addonsPath);
}

void MinecraftPlugin::AddModFromNetwork(const std::string& url, const std::string& modName) {
  if (!IsPlainFileName(modName)) {
    Platform::Log::Error("Add-on download refused: " + NotPlainFileName(modName));
    return;
  }
  CheckDirectory();
  if (std::filesystem::exists(addonsPath + modName)) {
    CallAddModNative(modName, "");
    return;
  }
  DownloadMod(url, modName, [this, modName](bool status) { OnDownloadFinished(modName, status); });
}

void MinecraftPlugin::OnDownloadFinished(const std::string& modName, bool status) {
  OnDownloadCompleted.Invoke(status);
  if (!status) return;
  Platform::PreferenceStore::Instance().SetString(kLastModNameKey, modName);
  CallAddModNative(modName, "");
}

// Whatever ends the download, its completion comes once: should the task fail on something
// it does not catch itself, the failure is reported, unless the completion already ran.
void MinecraftPlugin::DownloadMod(const std::string& url, const std::string& modName,
                                  std::function<void(bool)> onComplete) {
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
  auto completeOnce = [pending](bool status) {
    auto complete = std::exchange(*pending, nullptr);
    if (complete) complete(status);
  };
  StartTask(FileDownloader(url, addonsPath + modName, completeOnce),
            [completeOnce](const std::string&) { completeOnce(false); });
}

Platform::FrameTask MinecraftPlugin::FileDownloader(std::string url, std::string path,
                                                    std::function<void(bool)> onComplete) {
  // A web address only: a file:// address would copy a local file of the caller's choosing.
  if (IsLocalFileUrl(url)) {
    Platform::Log::Info("Download refused, not a web address: " + url);
    if (onComplete) onComplete(false);
    co_return;
  }
  // Streamed into the staging folder, never held in memory: the file appears under its name only
  // once whole and flushed to the disk, as it is kept and applied again later without a new
  // download.
  try {
    CheckDirectory();
  } catch (const std::exception& error) {
    // The staging folder replaced by a file, or not makeable: the download failed.
    Platform::Log::Error(std::string("Add-on download not staged: ") + error.what());
    if (onComplete) onComplete(false);
    co_return;
  }
  Platform::HttpRequest request = Platform::HttpRequest::ToFile(url, path);
  request.Send();
  while (!request.IsDone()) {
    OnDownloadProgress.Invoke(request.Progress());
    co_await Platform::WaitSeconds{0.1f};
  }
  // Any failure, an oversize body or a full disk too: nothing is then left under the add-on's name.
  if (request.Result() != Platform::HttpResult::Success) {
    if (request.CouldNotSave()) {
      Platform::Log::Error("Add-on download not staged: " + request.Error());
    } else {
      Platform::Log::Info(request.Error());
    }
    if (onComplete) onComplete(false);
    co_return;
  }
  if (onComplete) onComplete(true);
}
