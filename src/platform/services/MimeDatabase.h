#pragma once
// The file's MIME types as the desktop's shared MIME database gives them: the type its name's
// glob matches (globs2 of every mime folder, the weightiest and then the longest pattern), then
// that type's parents (subclasses), nearest first; a zip archive (by its first bytes) is
// application/zip as well, also when no installed package knows its name.
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

struct MimeDatabase {
  static std::vector<std::string> TypesOf(const std::filesystem::path& file);
};

}  // namespace Platform
