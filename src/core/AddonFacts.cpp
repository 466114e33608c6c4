#include "core/AddonFacts.h"

#include <array>
#include <charconv>
#include <optional>

using namespace LoomwingMods::Install;

namespace LoomwingMods::Core {

namespace {

using VersionNumbers = std::array<unsigned long long, 3>;

// "MAJOR.MINOR.PATCH" as the plugin writes versions; none for anything else.
std::optional<VersionNumbers> NumbersOf(const std::string& version) {
  VersionNumbers numbers{};
  const char* at = version.data();
  const char* end = version.data() + version.size();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != '.') return std::nullopt;
      ++at;
    }
    auto [next, error] = std::from_chars(at, end, numbers[i]);
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return numbers;
}

}  // namespace

AddonFacts AddonFacts::FromPlan(const ImportPlan& plan) {
  AddonFacts facts;
  std::optional<VersionNumbers> highest;
  for (const auto& piece : plan.pieces) {
    facts.pieces.push_back({piece.kind, piece.version});
    const auto numbers = NumbersOf(piece.minEngineVersion);
    if (numbers && (!highest || *numbers > *highest)) {
      highest = numbers;
      facts.minEngineVersion = piece.minEngineVersion;
    }
  }
  return facts;
}

}  // namespace LoomwingMods::Core
