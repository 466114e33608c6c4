#pragma once
// Builds the file:// URL of a local file, the form in which packaged assets are read through
// HttpRequest. The path is made absolute; every byte outside the URL's unreserved set (spaces,
// '#', '%', '?', non-ASCII, ...) is percent-encoded, so any file name reaches the right file.
#include <filesystem>
#include <string>

namespace Platform {

std::string FileUrl(const std::filesystem::path& path);

}  // namespace Platform
