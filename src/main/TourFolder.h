#pragma once
// The tour's output folder. The tour writes there only entries it names, remembers each name in
// a list inside the folder, and on the next run removes only what that list names: a file of the
// user's in the folder is never touched. A folder that is not empty and holds no such list was
// not made by the tour, and is refused.
#include <filesystem>
#include <optional>
#include <string>

namespace LoomwingMods::App {

class TourFolder {
 public:
  static constexpr const char* kListName = ".loomwing-tour";

  // Makes the folder (or takes back one an earlier tour wrote) and clears what the earlier tour
  // wrote. None when the folder cannot be used, with the reason in `problem`.
  static std::optional<TourFolder> Claim(const std::filesystem::path& folder, std::string& problem);

  const std::filesystem::path& Path() const { return folder_; }
  // The path of `name` inside the folder, remembered as the tour's before anything is written.
  std::filesystem::path Entry(const std::string& name) const;

 private:
  explicit TourFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  static bool ClearEarlierTour(const std::filesystem::path& folder, std::string& problem);

  std::filesystem::path folder_;
};

}  // namespace LoomwingMods::App
