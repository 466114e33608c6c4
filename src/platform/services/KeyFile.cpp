#include "platform/services/KeyFile.h"

#include <fstream>

namespace Platform {

bool KeyFile::Read(const std::filesystem::path& path, const Visitor& visit) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line, group;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      const auto close = line.find(']');
      group = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    const auto start = value.find_first_not_of(' ');
    value.erase(0, start == std::string::npos ? value.size() : start);
    visit(group, key, value);
  }
  return true;
}

}  // namespace Platform
