#include "platform/services/MimeDatabase.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "platform/services/XdgDirectories.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kZip = "application/zip";

struct GlobMatch {
  int weight = -1;
  std::size_t length = 0;
  std::string type;
};

// globs2 lines: "weight:type:glob[:flags]"; globs are case-insensitive unless flagged "cs".
void MatchGlobs(const fs::path& globs2, const std::string& name, GlobMatch& best) {
  std::ifstream in(globs2);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto first = line.find(':');
    auto second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    auto third = line.find(':', second + 1);
    std::string glob = line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
    bool caseSensitive = third != std::string::npos && line.find("cs", third) != std::string::npos;
    if (fnmatch(glob.c_str(), name.c_str(), caseSensitive ? 0 : FNM_CASEFOLD) != 0) continue;
    int weight = std::atoi(line.substr(0, first).c_str());
    if (weight > best.weight || (weight == best.weight && glob.size() > best.length)) {
      best = {weight, glob.size(), line.substr(first + 1, second - first - 1)};
    }
  }
}

std::multimap<std::string, std::string> Parents(const std::vector<fs::path>& mimeFolders) {
  std::multimap<std::string, std::string> parents;
  for (const auto& folder : mimeFolders) {
    std::ifstream in(folder / "subclasses");
    std::string type, parent;
    while (in >> type >> parent) parents.emplace(type, parent);
  }
  return parents;
}

bool IsZipArchive(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[4] = {};
  return in.read(head, 4) && head[0] == 'P' && head[1] == 'K' && head[2] == 3 && head[3] == 4;
}

}  // namespace

std::vector<std::string> MimeDatabase::TypesOf(const fs::path& file) {
  const auto mimeFolders = XdgDirectories::DataFolders("mime");
  GlobMatch best;
  for (const auto& folder : mimeFolders) MatchGlobs(folder / "globs2", file.filename().string(), best);
  std::vector<std::string> types;
  if (best.weight >= 0) types.push_back(best.type);
  const auto parents = Parents(mimeFolders);
  for (std::size_t i = 0; i < types.size(); ++i) {
    auto [from, to] = parents.equal_range(types[i]);
    for (auto it = from; it != to; ++it) {
      if (std::find(types.begin(), types.end(), it->second) == types.end()) types.push_back(it->second);
    }
  }
  if (std::find(types.begin(), types.end(), kZip) == types.end() && IsZipArchive(file)) types.push_back(kZip);
  return types;
}

}  // namespace Platform
