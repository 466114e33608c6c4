#pragma once
// Words from outside the app (a file's name, the installer's messages) shown in a rich-text
// label as they are: a "<" becomes a look-alike, so no tag is read into them.
#include <string>

namespace LoomwingMods::UI {

inline std::string PlainText(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c == '<') {
      plain += "\xE2\x80\xB9";
    } else {
      plain += c;
    }
  }
  return plain;
}

}  // namespace LoomwingMods::UI
