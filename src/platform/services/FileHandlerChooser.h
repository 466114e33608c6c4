#pragma once
// Which application an add-on file is handed to, chosen the way the desktop associates files
// with applications (MimeApps, MimeDatabase) and never our own desktop entry:
//
//   1. the game's launcher among the applications associated with the file's type or one of
//      its parents (the launcher declares only application/zip), most preferred first;
//   2. else the launcher's own import command line, when its program is on PATH;
//   3. else another application associated with the add-on's own type (not with a parent
//      type: an archive manager opens any zip file, and would only show the archive);
//   4. else none, with the reason: the game's launcher was not found.
//
// The chooser behind the desktop's system opener is a seam: tests put one in that answers as
// they need.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct FileHandler {
  std::string name;                  // as the desktop shows it
  std::string desktopId;             // empty: the launcher's program, found on PATH
  std::vector<std::string> command;  // the words to start, the file among them
  bool isGameLauncher = false;
  // "NAME (ID): WORDS..." for the log and the command line.
  std::string Describe() const;
};

struct HandlerChoice {
  std::optional<FileHandler> handler;
  std::string reason;  // why there is none
};

class IFileHandlerChooser {
 public:
  // The opening words of every reason for choosing none.
  static constexpr const char* kNotFoundPrefix = "the game's launcher was not found";
  virtual ~IFileHandlerChooser() = default;
  virtual HandlerChoice Choose(const std::filesystem::path& file) const = 0;
};

class DesktopHandlerChooser final : public IFileHandlerChooser {
 public:
  HandlerChoice Choose(const std::filesystem::path& file) const override;
};

}  // namespace Platform
