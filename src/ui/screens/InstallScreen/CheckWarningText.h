#pragma once
// How the check of an add-on file (what the game would find broken in it) reads on the install
// screen and the add-on file screen, in the current language: a short warning line when it
// found something, and its details, for a message: against which game's packs, then each
// finding's file and the installer's own words (the first few; how many more).
#include <string>
#include <vector>

#include "install/AddonCheckReport.h"

namespace LoomwingMods::UI::InstallScreen {

inline constexpr const char* kCheckWarningPhrase = "check_warning";
inline constexpr const char* kCheckDetailsPhrase = "check_details";
inline constexpr const char* kCheckAgainstInstalledPhrase = "check_against_installed";
inline constexpr const char* kCheckAgainstIndexPhrase = "check_against_index";
inline constexpr const char* kCheckMorePhrase = "check_more";
inline constexpr std::size_t kCheckFindingsShown = 6;

// Empty when the check found nothing (or did not run).
std::string CheckWarningLine(const Install::AddonCheckReport& report);
std::string CheckDetailsText(const Install::AddonCheckReport& report);
std::vector<std::string> CheckWarningPhrases();

}  // namespace LoomwingMods::UI::InstallScreen
