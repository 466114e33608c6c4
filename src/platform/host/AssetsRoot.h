#pragma once
// Where the packaged assets folder is: $LOOMWING_ASSETS, else the setting when given, else the
// program's own assets/ folder (Platform::ProgramFiles: beside the program in the build tree,
// under share/ once installed). The environment variable wins over the setting, so a packaged
// program can be pointed elsewhere without rebuilding.
#include <string>

namespace Platform::Host {

class AssetsRoot {
 public:
  static std::string Resolve(const std::string& configured);
};

}  // namespace Platform::Host
