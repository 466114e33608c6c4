#include "platform/services/DesktopEntry.h"

#include <algorithm>
#include "platform/services/KeyFile.h"
#include "platform/services/ProgramPath.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The escapes of a string value: \s \n \t \r \\ (and \; inside a list, kept for the split); any
// other backslash stays, for the Exec line's own quoting rules.
std::string Unescape(const std::string& value, bool keepSemicolons) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    char next = value[++i];
    switch (next) {
      case 's': text += ' '; break;
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case 'r': text += '\r'; break;
      case '\\': text += '\\'; break;
      case ';': text += keepSemicolons ? "\\;" : ";"; break;
      default: text += '\\', text += next; break;
    }
  }
  return text;
}

std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> items;
  std::string item;
  std::string text = Unescape(value, true);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
      item += ';';
      ++i;
    } else if (text[i] == ';') {
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else {
      item += text[i];
    }
  }
  if (!item.empty()) items.push_back(item);
  return items;
}

// The Exec value's words: spaces separate them; a word in double quotes keeps its spaces, and
// in it a backslash escapes ", `, $ and \. An unclosed quote makes the line invalid.
std::optional<std::vector<std::string>> SplitExec(const std::string& exec) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '"') {
      inWord = true;
      bool closed = false;
      for (++i; i < exec.size(); ++i) {
        if (exec[i] == '"') {
          closed = true;
          break;
        }
        if (exec[i] == '\\' && i + 1 < exec.size() && std::string("\"`$\\").find(exec[i + 1]) != std::string::npos) ++i;
        word += exec[i];
      }
      if (!closed) return std::nullopt;
    } else {
      inWord = true;
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  if (words.empty()) return std::nullopt;
  return words;
}

bool IsFileCode(const std::string& word) { return word == "%f" || word == "%F" || word == "%u" || word == "%U"; }

bool IsDeprecatedCode(const std::string& word) {
  return word.size() == 2 && word[0] == '%' && std::string("dDnNvm").find(word[1]) != std::string::npos;
}

}  // namespace

std::optional<DesktopEntry> DesktopEntry::Read(const fs::path& path, std::string id) {
  DesktopEntry entry;
  entry.id_ = std::move(id);
  entry.path_ = path;
  std::string type, exec;
  const bool read = KeyFile::Read(path, [&](const std::string& group, const std::string& key, const std::string& value) {
    if (group != "Desktop Entry") return;
    if (key == "Type") type = value;
    else if (key == "Name") entry.name_ = Unescape(value, false);
    else if (key == "Icon") entry.icon_ = Unescape(value, false);
    else if (key == "Exec") exec = Unescape(value, false);
    else if (key == "TryExec") entry.tryExec_ = Unescape(value, false);
    else if (key == "Hidden") entry.hidden_ = value == "true";
    else if (key == "MimeType") entry.mimeTypes_ = SplitList(value);
  });
  if (!read) return std::nullopt;
  if (type != "Application" || exec.empty()) return std::nullopt;
  entry.execWords_ = SplitExec(exec);
  if (entry.name_.empty()) entry.name_ = entry.id_;
  return entry;
}

bool DesktopEntry::Declares(const std::string& mimeType) const {
  return std::find(mimeTypes_.begin(), mimeTypes_.end(), mimeType) != mimeTypes_.end();
}

bool DesktopEntry::IsUsable() const { return !hidden_ && (tryExec_.empty() || ProgramPath::Find(tryExec_).has_value()); }

std::string DesktopEntry::Program() const { return execWords_ ? execWords_->front() : std::string(); }

bool DesktopEntry::TakesFiles() const {
  if (!execWords_) return false;
  return std::any_of(execWords_->begin(), execWords_->end(), [](const std::string& word) {
    return word.find("%f") != std::string::npos || word.find("%F") != std::string::npos ||
           word.find("%u") != std::string::npos || word.find("%U") != std::string::npos;
  });
}

// The Desktop Entry rules: %f %F %u %U the file; %i "--icon ICON" when there is an icon; %c the
// name; %k the entry's own path; %% a percent sign; the deprecated %d %D %n %N %v %m nothing.
// Any other field code makes the line invalid. A word that is only %i or a file code stands for
// its words; elsewhere the codes are replaced inside the word.
std::optional<std::vector<std::string>> DesktopEntry::CommandFor(const std::string& file) const {
  if (!execWords_ || !TakesFiles()) return std::nullopt;
  std::vector<std::string> command;
  for (const auto& word : *execWords_) {
    if (IsFileCode(word)) {
      command.push_back(file);
      continue;
    }
    if (word == "%i") {
      if (!icon_.empty()) command.insert(command.end(), {"--icon", icon_});
      continue;
    }
    if (IsDeprecatedCode(word)) continue;
    std::string expanded;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] != '%') {
        expanded += word[i];
        continue;
      }
      if (i + 1 == word.size()) return std::nullopt;
      switch (char code = word[++i]) {
        case 'f': case 'F': case 'u': case 'U': expanded += file; break;
        case 'c': expanded += name_; break;
        case 'k': expanded += path_.string(); break;
        case 'i': expanded += icon_; break;
        case '%': expanded += '%'; break;
        case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;
        default: (void)code; return std::nullopt;
      }
    }
    command.push_back(expanded);
  }
  return command;
}

}  // namespace Platform
