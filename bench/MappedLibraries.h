#pragma once
// How many shared libraries this process has mapped (distinct files), for the start benchmark's
// comparison of the app with a bare SDL2 program.
#include <fstream>
#include <set>
#include <string>

namespace Bench {

inline int MappedLibraryCount() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const auto path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) libraries.insert(line.substr(path));
  }
  return static_cast<int>(libraries.size());
}

}  // namespace Bench
