#pragma once
// Where the packaged assets folder is: the setting when given, else $LOOMWING_ASSETS, else
// the assets/ folder beside the program. The environment variable wins over the setting, so a
// packaged program can be pointed elsewhere without rebuilding.
#include <string>

namespace Platform::Host {

class AssetsRoot {
 public:
  static std::string Resolve(const std::string& configured);
  // The folder that holds the running program.
  static std::string ProgramFolder();
};

}  // namespace Platform::Host
