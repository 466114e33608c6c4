#pragma once
// Freedesktop key files (desktop entries, mimeapps.list): "[Group]" headers and "Key=Value" lines;
// blank lines, comments and lines without '=' are skipped, and the spaces around '=' dropped.
// Values are handed as written: what their escapes mean differs by key.
#include <filesystem>
#include <functional>
#include <string>

namespace Platform {

class KeyFile {
 public:
  // group is the header's name without its brackets ("Desktop Entry"); empty before the first.
  using Visitor = std::function<void(const std::string& group, const std::string& key, const std::string& value)>;

  // Calls visit for each entry in order; false when the file cannot be read.
  static bool Read(const std::filesystem::path& path, const Visitor& visit);
};

}  // namespace Platform
