#include "ui/screens/InstallScreen/AddonFactsText.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "localization/PhraseText.h"

namespace LoomwingMods::UI::InstallScreen {

namespace {

using Core::AddonFacts;

// The order pieces are named in, whatever order the archive holds them in.
constexpr std::array<const char*, 5> kKinds{"behavior_pack", "resource_pack", "skin_pack", "world_template", "world"};

std::size_t KindRank(const std::string& kind) {
  return static_cast<std::size_t>(std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin());
}

std::vector<AddonFacts::Piece> InNamingOrder(std::vector<AddonFacts::Piece> pieces) {
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const auto& a, const auto& b) { return KindRank(a.kind) < KindRank(b.kind); });
  return pieces;
}

std::string PieceName(const std::string& kind) { return PhraseText(kFactsPiecePrefix + kind); }

std::string ListOf(const std::vector<std::string>& items) {
  if (items.empty()) return "";
  std::string list = items.back();
  for (std::size_t i = items.size() - 1; i-- > 0;) {
    list = PhraseText(i + 2 == items.size() ? kFactsListLastPhrase : kFactsListPhrase, {items[i], list});
  }
  return list;
}

std::string InsideList(const std::vector<AddonFacts::Piece>& pieces) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < pieces.size();) {
    std::size_t same = i;
    while (same < pieces.size() && pieces[same].kind == pieces[i].kind) ++same;
    const std::size_t count = same - i;
    names.push_back(count == 1 ? PieceName(pieces[i].kind)
                               : PhraseText(kFactsCountPhrase, {std::to_string(count), PieceName(pieces[i].kind)}));
    i = same;
  }
  return ListOf(names);
}

// One version when all pieces agree; otherwise each piece's, named by its piece.
std::string VersionList(const std::vector<AddonFacts::Piece>& pieces) {
  std::vector<const AddonFacts::Piece*> versioned;
  for (const auto& piece : pieces) {
    if (!piece.version.empty()) versioned.push_back(&piece);
  }
  if (versioned.empty()) return "";
  const bool allAgree = std::all_of(versioned.begin(), versioned.end(),
                                    [&](const auto* piece) { return piece->version == versioned.front()->version; });
  if (allAgree) return versioned.front()->version;
  std::vector<std::string> versions;
  for (const auto* piece : versioned) {
    versions.push_back(PhraseText(kFactsVersionOfPhrase, {piece->version, PieceName(piece->kind)}));
  }
  return ListOf(versions);
}

// Game versions are spoken of without a zero patch: "1.20", "1.21.40".
std::string GameVersion(const std::string& version) {
  constexpr std::string_view zeroPatch = ".0";
  const auto dots = std::count(version.begin(), version.end(), '.');
  if (dots == 2 && version.size() > zeroPatch.size() && version.ends_with(zeroPatch)) {
    return version.substr(0, version.size() - zeroPatch.size());
  }
  return version;
}

}  // namespace

std::string AddonFactsText(const Core::AddonState& state) {
  if (!state.answered) return PhraseText(kFactsReadingPhrase);
  if (!state.facts.Known()) return PhraseText(kFactsUnreadablePhrase);
  const auto pieces = InNamingOrder(state.facts.pieces);
  std::vector<std::string> lines;
  if (!state.facts.minEngineVersion.empty()) {
    lines.push_back(PhraseText(kFactsMinGamePhrase, {GameVersion(state.facts.minEngineVersion)}));
  }
  if (auto versions = VersionList(pieces); !versions.empty()) lines.push_back(PhraseText(kFactsVersionPhrase, {versions}));
  lines.push_back(PhraseText(kFactsInsidePhrase, {InsideList(pieces)}));
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::vector<std::string> AddonFactsPhrases() {
  std::vector<std::string> phrases{kFactsReadingPhrase, kFactsUnreadablePhrase, kFactsMinGamePhrase,
                                   kFactsVersionPhrase, kFactsInsidePhrase,     kFactsVersionOfPhrase,
                                   kFactsCountPhrase,   kFactsListPhrase,       kFactsListLastPhrase};
  for (const char* kind : kKinds) phrases.push_back(std::string(kFactsPiecePrefix) + kind);
  return phrases;
}

}  // namespace LoomwingMods::UI::InstallScreen
