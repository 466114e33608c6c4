#pragma once
// A fresh, empty folder for one test, removed with everything in it when the test ends.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  // Names of the entries directly inside the folder that start with prefix, sorted.
  std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

 private:
  std::filesystem::path path_;
};

}  // namespace Testing
