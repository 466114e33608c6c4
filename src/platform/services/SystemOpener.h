#pragma once
// The system's file opener, browser and mail app behind one interface: the desktop hands a file
// to the application it chooses itself (FileHandlerChooser) and addresses to xdg-open, each
// started directly, never through a shell; tests use a recording opener.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/FileHandlerChooser.h"

namespace Platform {

class ISystemOpener {
 public:
  // Why a file could not be opened, on the main thread; it may come after OpenFile returned.
  using FailureCallback = std::function<void(const std::string& reason)>;

  virtual ~ISystemOpener() = default;
  // Opens a file with the app registered for its type (an add-on file: the game). When the
  // opener cannot, `onFailure` (if given) hears why, once.
  virtual void OpenFile(const std::string& path, FailureCallback onFailure) = 0;
  void OpenFile(const std::string& path) { OpenFile(path, nullptr); }
  // Opens a web address in the browser, or a mailto: address in the mail app. When the opener
  // cannot, `onFailure` (if given) hears why, once.
  virtual void OpenUrl(const std::string& url, FailureCallback onFailure) = 0;
  void OpenUrl(const std::string& url) { OpenUrl(url, nullptr); }
};

class SystemOpener {
 public:
  static ISystemOpener& Current();
  static void Set(std::shared_ptr<ISystemOpener> opener);
};

// A file goes to the application its chooser picks (the game's launcher first; never this
// app), started the way the desktop starts an entry: its Exec line's words with the file, as a
// process of its own session that outlives the app. Only absolute file paths are handed on.
// No application to choose, or one that cannot be started, is reported to the failure
// callback at once, on the calling (main) thread; the launcher's later exit is only logged.
// Addresses go to `xdg-open ADDRESS` in the background: only http, https and mailto, anything
// else is refused with a warning.
class DesktopOpener final : public ISystemOpener {
 public:
  // What became of handing one file on: the handler started, or why none was.
  struct Handoff {
    std::optional<FileHandler> handler;
    std::string failure;
  };

  explicit DesktopOpener(std::shared_ptr<const IFileHandlerChooser> chooser = std::make_shared<DesktopHandlerChooser>())
      : chooser_(std::move(chooser)) {}
  using ISystemOpener::OpenFile;
  using ISystemOpener::OpenUrl;
  void OpenFile(const std::string& path, FailureCallback onFailure) override;
  void OpenUrl(const std::string& url, FailureCallback onFailure) override;
  // Chooses the file's handler and starts it, on the calling thread (the command line's open);
  // logs the hand-off, not its failure.
  Handoff HandOff(const std::string& path) const;

 private:
  std::shared_ptr<const IFileHandlerChooser> chooser_;
};

class RecordingOpener final : public ISystemOpener {
 public:
  struct Opened {
    enum class Kind { File, Url } kind;
    std::string target;
  };
  using ISystemOpener::OpenFile;
  using ISystemOpener::OpenUrl;
  // Records the file; fails it at once when told to (FailFiles).
  void OpenFile(const std::string& path, FailureCallback onFailure) override;
  // From now on every file fails with this reason (empty: none fails).
  void FailFiles(std::string reason) { failFiles_ = std::move(reason); }
  // Records the address; fails it at once when told to (FailUrls).
  void OpenUrl(const std::string& url, FailureCallback onFailure) override;
  void FailUrls(std::string reason) { failUrls_ = std::move(reason); }
  std::vector<std::string> Files() const;
  std::vector<std::string> Urls() const;

 private:
  std::vector<Opened> opened_;
  std::string failFiles_;
  std::string failUrls_;
};

}  // namespace Platform
