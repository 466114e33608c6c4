#pragma once
// The applications the desktop associates with a MIME type, in the desktop's order of
// preference, as the freedesktop "Association between MIME types and applications" rules give
// it: every mimeapps.list (config home, config dirs, data home and data dirs, each first in its
// desktop-specific form) adds its [Default Applications] and then its [Added Associations] for
// the type, except what an earlier one removed ([Removed Associations]); then every installed
// desktop entry that declares the type. Entries are found by desktop file id in the
// applications folders (data home first: an id found there hides the same id further on);
// hidden ones and ones whose TryExec program is missing count as not installed.
#include <map>
#include <string>
#include <vector>

#include "platform/services/DesktopEntry.h"

namespace Platform {

class MimeApps {
 public:
  struct Handler {
    const DesktopEntry* entry;
    bool isDefault;  // named in a [Default Applications] list
  };

  // Reads the desktop's folders as they are now.
  static MimeApps Load();

  // The installed applications associated with `mimeType`, most preferred first, each once.
  std::vector<Handler> HandlersOf(const std::string& mimeType) const;
  // An installed entry by its desktop file id, or none.
  const DesktopEntry* Find(const std::string& id) const;
  // Every installed entry, in the order of the folders.
  const std::vector<DesktopEntry>& Entries() const { return entries_; }

 private:
  struct ListFile {
    std::map<std::string, std::vector<std::string>> defaults, added, removed;
  };

  std::vector<DesktopEntry> entries_;
  std::vector<ListFile> lists_;
};

}  // namespace Platform
