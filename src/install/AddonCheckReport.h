#pragma once
// What the installer plugin's check of an add-on file found the game would show broken (see the
// plugin's CheckMod): each finding's file and words, and which facts of the game it was checked
// against, the player's installed game or the bundled index. Read from the plugin's JSON answer.
// A check informs; it never stops an install.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "install/Refusal.h"

namespace LoomwingMods::Install {

struct AddonCheckFinding {
  std::string file;     // the pack folder and the path in it
  std::string message;  // the plugin's English words
};

struct AddonCheckReport {
  // Skipped: not asked for (or not answered yet).
  enum class Outcome { Skipped, Checked, Refused };
  Outcome outcome = Outcome::Skipped;
  // Why, when refused: the plugin's code, parameters and English message ("reason").
  Refusal refusal;
  // "installed": the game's own packs beside the game folder; "index": the bundled index.
  std::string factsSource, factsVersion, factsFolder;
  std::vector<AddonCheckFinding> findings;

  bool FoundAnything() const { return outcome == Outcome::Checked && !findings.empty(); }

  // None when the text is not such an answer.
  static std::optional<AddonCheckReport> FromJson(std::string_view json);
  static AddonCheckReport Refused(Refusal refusal);
};

}  // namespace LoomwingMods::Install
