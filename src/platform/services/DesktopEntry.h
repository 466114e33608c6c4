#pragma once
// One application's desktop entry (the freedesktop Desktop Entry format): what the desktop
// shows, the types it declares, and its Exec line turned into the words of a command for a
// file, the way the desktop launches it (field codes expanded, quoting undone, never a shell).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class DesktopEntry {
 public:
  // The entry at `path` under its desktop file id ("org.example.App.desktop"); none when it is
  // not a readable application entry (no [Desktop Entry] group, another Type, no Exec).
  static std::optional<DesktopEntry> Read(const std::filesystem::path& path, std::string id);

  const std::string& Id() const { return id_; }
  const std::filesystem::path& Path() const { return path_; }
  const std::string& Name() const { return name_; }
  bool Declares(const std::string& mimeType) const;
  // Hidden=true (the entry is deleted), or a TryExec program that is not there.
  bool IsUsable() const;
  // The Exec line's first word (its program, as written).
  std::string Program() const;
  // The Exec line's words, with field codes; none when the line is not valid.
  const std::optional<std::vector<std::string>>& ExecWords() const { return execWords_; }
  // Whether the Exec line takes a file or URL (%f, %F, %u or %U).
  bool TakesFiles() const;
  // The command that opens `file` with this application; none when the entry takes no file
  // or its Exec line is not valid. A local file is passed as its path, for %u too.
  std::optional<std::vector<std::string>> CommandFor(const std::string& file) const;

 private:
  std::string id_;
  std::filesystem::path path_;
  std::string name_;
  std::string icon_;
  std::string tryExec_;
  bool hidden_ = false;
  std::vector<std::string> mimeTypes_;
  std::optional<std::vector<std::string>> execWords_;
};

}  // namespace Platform
