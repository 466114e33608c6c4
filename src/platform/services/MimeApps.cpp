#include "platform/services/MimeApps.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/services/KeyFile.h"
#include "platform/services/XdgDirectories.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Ids(const std::string& value) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start < value.size()) {
    std::size_t end = std::min(value.find(';', start), value.size());
    if (end > start) ids.push_back(value.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

// The desktop-specific files may only name defaults.
template <typename ListFile>
bool ReadList(const fs::path& path, bool desktopSpecific, ListFile& list) {
  return KeyFile::Read(path, [&](const std::string& group, const std::string& type, const std::string& value) {
    if (group == "Default Applications") list.defaults[type] = Ids(value);
    if (desktopSpecific) return;
    if (group == "Added Associations") list.added[type] = Ids(value);
    if (group == "Removed Associations") list.removed[type] = Ids(value);
  });
}

std::vector<std::pair<fs::path, bool>> ListPaths() {
  std::vector<fs::path> folders{XdgDirectories::ConfigHome()};
  for (const auto& dir : XdgDirectories::ConfigDirs()) folders.push_back(dir);
  for (const auto& dir : XdgDirectories::DataFolders("applications")) folders.push_back(dir);
  const auto desktops = XdgDirectories::CurrentDesktops();
  std::vector<std::pair<fs::path, bool>> paths;
  for (const auto& folder : folders) {
    for (const auto& desktop : desktops) paths.emplace_back(folder / (desktop + "-mimeapps.list"), true);
    paths.emplace_back(folder / "mimeapps.list", false);
  }
  return paths;
}

// Desktop file ids: the path under the applications folder with '/' written as '-'.
std::string IdOf(const fs::path& relative) {
  std::string id = relative.generic_string();
  std::replace(id.begin(), id.end(), '/', '-');
  return id;
}

}  // namespace

MimeApps MimeApps::Load() {
  MimeApps apps;
  std::set<std::string> seen;
  for (const auto& folder : XdgDirectories::DataFolders("applications")) {
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->path().extension() == ".desktop") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::string id = IdOf(file.lexically_relative(folder));
      if (!seen.insert(id).second) continue;  // hidden by the same id in an earlier folder
      auto entry = DesktopEntry::Read(file, id);
      if (entry && entry->IsUsable()) apps.entries_.push_back(std::move(*entry));
    }
  }
  for (const auto& [path, desktopSpecific] : ListPaths()) {
    ListFile list;
    if (ReadList(path, desktopSpecific, list)) apps.lists_.push_back(std::move(list));
  }
  return apps;
}

const DesktopEntry* MimeApps::Find(const std::string& id) const {
  for (const auto& entry : entries_) {
    if (entry.Id() == id) return &entry;
  }
  return nullptr;
}

std::vector<MimeApps::Handler> MimeApps::HandlersOf(const std::string& mimeType) const {
  std::vector<Handler> handlers;
  std::set<std::string> removed;
  auto add = [&](const std::string& id, bool isDefault) {
    if (removed.count(id)) return;
    const DesktopEntry* entry = Find(id);
    if (!entry) return;
    for (const auto& handler : handlers) {
      if (handler.entry == entry) return;
    }
    handlers.push_back({entry, isDefault});
  };
  for (const auto& list : lists_) {
    if (auto it = list.defaults.find(mimeType); it != list.defaults.end()) {
      for (const auto& id : it->second) add(id, true);
    }
    if (auto it = list.added.find(mimeType); it != list.added.end()) {
      for (const auto& id : it->second) add(id, false);
    }
    if (auto it = list.removed.find(mimeType); it != list.removed.end()) removed.insert(it->second.begin(), it->second.end());
  }
  for (const auto& entry : entries_) {
    if (entry.Declares(mimeType)) add(entry.Id(), false);
  }
  return handlers;
}

}  // namespace Platform
