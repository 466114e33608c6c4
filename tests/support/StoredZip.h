#pragma once
// A small add-on file for a test: a zip archive of the given files, stored uncompressed, written
// by hand (the archive format's local headers and central directory), so a test can make the
// exact add-on it needs without a zip tool.
#include <filesystem>
#include <map>
#include <string>

namespace Testing {

// Writes the files (path in the archive -> bytes) to `archive`.
void WriteStoredZip(const std::filesystem::path& archive, const std::map<std::string, std::string>& files);

}  // namespace Testing
