#pragma once
// How an add-on's facts read on its install screen, in the current language: the lowest game
// version, the add-on's version and what is inside, each a line of its own, all read from the
// packaged add-on's manifests. Before the plugin has answered, a neutral line; when the add-on
// could not be read, a line that says so.
#include <string>
#include <vector>

#include "core/InstalledAddons.h"

namespace LoomwingMods::UI::InstallScreen {

inline constexpr const char* kFactsReadingPhrase = "addon_file_reading";
inline constexpr const char* kFactsUnreadablePhrase = "addon_facts_unreadable";
inline constexpr const char* kFactsMinGamePhrase = "addon_facts_min_game";
inline constexpr const char* kFactsVersionPhrase = "addon_facts_version";
inline constexpr const char* kFactsInsidePhrase = "addon_facts_inside";
// One version of several: "{0} ({1})", the version and the piece it belongs to.
inline constexpr const char* kFactsVersionOfPhrase = "addon_facts_version_of";
// Several pieces of one kind: "{0} × {1}", the count and the piece.
inline constexpr const char* kFactsCountPhrase = "addon_facts_count";
// Lists: "{0}, {1}" between all but the last two, "{0} and {1}" before the last.
inline constexpr const char* kFactsListPhrase = "addon_facts_list";
inline constexpr const char* kFactsListLastPhrase = "addon_facts_list_last";
// Followed by the piece's kind (behavior_pack, ...): the piece as named inside a sentence.
inline constexpr const char* kFactsPiecePrefix = "addon_facts_piece_";

std::string AddonFactsText(const Core::AddonState& state);
// Every phrase the text may use, so the scene check can make sure each language has them.
std::vector<std::string> AddonFactsPhrases();

}  // namespace LoomwingMods::UI::InstallScreen
