#pragma once
// The headless tour: the whole journey of a first-time user, driven through real taps in
// virtual time on the real scene, with a screenshot of every step and a summary of what was
// installed where. It is a demo and an end-to-end test at once. It runs in chapters (first run,
// languages, catalogue, installs, the installed add-on, instructions and policy, an add-on file):
// a chapter ends at once, with one line saying why, when the app's answer is not the one it
// expects, and the tour goes on from the main menu with the chapters that can still run. In its
// output folder it writes and clears only what it names (see TourFolder).
#include <filesystem>
#include <string>
#include <vector>

namespace LoomwingMods::App {

struct TourOptions {
  std::filesystem::path outFolder = "out/tour";
  std::filesystem::path assetsRoot;  // empty: beside the program
  // Empty: the tour's own, "data" and "com.mojang" in its output folder.
  std::filesystem::path dataFolder;
  std::filesystem::path gameFolder;
  bool screenshots = true;
  // The add-on the tour installs (catalogue id).
  int addonId = 2;
  // The language the journey continues in after trying each one.
  std::string language = "English";
};

struct TourResult {
  std::vector<std::string> failures;  // empty when every step did what it should
  std::vector<std::string> steps;     // what was done, in order
  std::vector<std::string> chapters;  // each chapter and how it ended: done, ended (why) or skipped (why)
  std::vector<std::string> openedFiles;
  std::vector<std::string> installedFolders;  // relative to the com.mojang folder
  std::vector<std::string> answersShown;      // the result screen's words after each manual install
  std::string installFacts;                   // the install screen's facts, read from the add-on's packs
  std::filesystem::path gameFolder;
  std::string finalScreen;
  std::string frameTimes;  // the real cost of the journey's frames (FrameTimeRecord::Summary)
  // The output folder could not be used (the reason is the one failure); nothing ran.
  bool folderRefused = false;
  bool Ok() const { return failures.empty(); }
};

TourResult RunTour(const TourOptions& options);

}  // namespace LoomwingMods::App
