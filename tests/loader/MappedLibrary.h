#pragma once
// Whether this process has mapped a shared library whose file name contains `name`.
#include <fstream>
#include <string>
#include <string_view>

namespace LoaderTests {

inline bool IsMapped(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace LoaderTests
