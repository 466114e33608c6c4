#pragma once
// The folders of the XDG base-directory rules that the desktop's file associations live in,
// read from the environment each time (tests and the desktop-tools check set their own):
// data home and data dirs (desktop entries, the MIME database), config home and config dirs
// (mimeapps.list), and the names of the current desktop. Relative paths in the variables are
// ignored, as the rules say; an empty or unset variable takes its default.
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

struct XdgDirectories {
  static std::filesystem::path DataHome();                 // ~/.local/share
  static std::vector<std::filesystem::path> DataDirs();    // /usr/local/share:/usr/share
  static std::filesystem::path ConfigHome();               // ~/.config
  static std::vector<std::filesystem::path> ConfigDirs();  // /etc/xdg
  // $XDG_CURRENT_DESKTOP's names, lowercase, in order ("gnome", "kde", ...).
  static std::vector<std::string> CurrentDesktops();
  // Each data folder, data home first, with `sub` appended ("applications", "mime").
  static std::vector<std::filesystem::path> DataFolders(const std::string& sub);
};

}  // namespace Platform
