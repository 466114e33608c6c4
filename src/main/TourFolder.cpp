/*
 * Keeps a list of the names the tour writes inside its output folder and uses it to clear them on
 * the next run. Claim checks the folder, clears what the list names and proves the list can be
 * written; Entry then adds each new name to it.
 */
#include "main/TourFolder.h"

#include <fstream>
#include <set>
#include <system_error>

namespace LoomwingMods::App {
namespace {

namespace fs = std::filesystem;

// A name the tour writes is one plain entry of the folder, never a path that leads elsewhere.
bool IsPlainName(const std::string& name) {
  // Applied both when a name is noted and when it is read back, so a line such as "../x" in the
  // list is never removed.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name != TourFolder::kListName;
}

std::set<std::string> ReadList(const fs::path& list) {
  std::set<std::string> names;
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);) {
    if (IsPlainName(line)) names.insert(line);
  }
  return names;
}

bool IsEmptyFolder(const fs::path& folder) {
  std::error_code error;
  // An error counts as not empty, which leads Claim towards refusing.
  return fs::is_empty(folder, error) && !error;
}

}  // namespace

bool TourFolder::ClearEarlierTour(const fs::path& folder, std::string& problem) {
  const fs::path list = folder / kListName;
  for (const auto& name : ReadList(list)) {
    std::error_code error;
    fs::remove_all(folder / name, error);
    if (error) {
      problem = "cannot remove " + (folder / name).string() + " from the earlier tour: " + error.message();
      return false;
    }
  }
  // Emptied only after every removal worked; after a failure the full list stays for another try.
  std::ofstream(list, std::ios::trunc);
  return true;
}

std::optional<TourFolder> TourFolder::Claim(const fs::path& requested, std::string& problem) {
  const fs::path folder = fs::absolute(requested).lexically_normal();
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
    problem = folder.string() + " is not a folder";
    return std::nullopt;
  }
  if (fs::is_directory(folder, error) && !IsEmptyFolder(folder) && !fs::exists(folder / kListName, error)) {
    problem = folder.string() + " holds files the tour did not write; give an empty or new folder with --out";
    return std::nullopt;
  }
  fs::create_directories(folder, error);
  if (error) {
    problem = "cannot make " + folder.string() + ": " + error.message();
    return std::nullopt;
  }
  if (!ClearEarlierTour(folder, problem)) return std::nullopt;
  if (!std::ofstream(folder / kListName, std::ios::app)) {
    problem = "cannot write in " + folder.string();
    return std::nullopt;
  }
  return TourFolder(folder);
}

fs::path TourFolder::Entry(const std::string& name) const {
  // The temporary stream closes at the end of this statement, so the name is on disk before the
  // caller gets the path.
  if (IsPlainName(name)) std::ofstream(folder_ / kListName, std::ios::app) << name << "\n";
  return folder_ / name;
}

}  // namespace LoomwingMods::App
