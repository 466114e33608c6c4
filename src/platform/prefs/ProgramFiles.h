#pragma once
// Where the program's own read-only files are (assets/ and plugin/ with its jars), found from
// the running program's location so that a moved installation still finds them:
// <program folder>/<the data folder relative to bin/>/loomwing-mods when installed
// (bin/loomwing-mods and share/loomwing-mods/), else the program's own folder (the build tree).
#include <filesystem>

namespace Platform {

class ProgramFiles {
 public:
  // The folder holding assets/ and plugin/.
  static std::filesystem::path Folder();
  // The folder that holds the running program; empty when it cannot be told.
  static std::filesystem::path ProgramFolder();
  // Whether the program runs installed (its files under share/), not from the build tree.
  static bool IsInstalled();
};

}  // namespace Platform
