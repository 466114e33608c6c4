#pragma once
// The system's file opener, browser and mail app behind one interface: the desktop uses
// xdg-open (started directly, never through a shell), tests use a recording opener.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class ISystemOpener {
 public:
  virtual ~ISystemOpener() = default;
  // Opens a file with the app registered for its type (an add-on file: the game).
  virtual void OpenFile(const std::string& path) = 0;
  // Opens a web address in the browser, or a mailto: address in the mail app.
  virtual void OpenUrl(const std::string& url) = 0;
};

class SystemOpener {
 public:
  static ISystemOpener& Current();
  static void Set(std::shared_ptr<ISystemOpener> opener);
};

// Starts `xdg-open TARGET` in the background. Only http, https and mailto addresses and
// absolute file paths are handed on; anything else is refused with a warning.
class DesktopOpener final : public ISystemOpener {
 public:
  void OpenFile(const std::string& path) override;
  void OpenUrl(const std::string& url) override;
};

class RecordingOpener final : public ISystemOpener {
 public:
  struct Opened {
    enum class Kind { File, Url } kind;
    std::string target;
  };
  void OpenFile(const std::string& path) override { opened_.push_back({Opened::Kind::File, path}); }
  void OpenUrl(const std::string& url) override { opened_.push_back({Opened::Kind::Url, url}); }
  const std::vector<Opened>& OpenedTargets() const { return opened_; }
  std::vector<std::string> Files() const;
  std::vector<std::string> Urls() const;

 private:
  std::vector<Opened> opened_;
};

}  // namespace Platform
