#pragma once
// The system's file opener, browser and mail app behind one interface: the desktop uses
// xdg-open (started directly, never through a shell), tests use a recording opener.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Starts `xdg-open TARGET` in the background. Only http, https and mailto addresses and
// absolute file paths are handed on; anything else is refused with a warning. A file that
// xdg-open cannot start for, or that it ends with a failing exit status, is reported to the
// failure callback on the main thread.
class DesktopOpener final : public ISystemOpener {
 public:
  using ISystemOpener::OpenFile;
  using ISystemOpener::OpenUrl;
  void OpenFile(const std::string& path, FailureCallback onFailure) override;
  void OpenUrl(const std::string& url, FailureCallback onFailure) override;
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
  const std::vector<Opened>& OpenedTargets() const { return opened_; }
  std::vector<std::string> Files() const;
  std::vector<std::string> Urls() const;

 private:
  std::vector<Opened> opened_;
  std::string failFiles_;
  std::string failUrls_;
};

}  // namespace Platform
