#pragma once
// The human form of a command's answer: rows of cells printed as aligned columns, each as wide
// as its widest cell (counted in characters, not bytes), two spaces apart, the last one not
// padded. The header row (the columns' names) is printed only when asked for: on a terminal,
// as git and apt do, so that a script reading the output gets rows only. Cells are printed with
// control characters escaped (PrintableText), each row on one line. Without rows nothing is
// printed, not even the header.
#include <ostream>
#include <string>
#include <vector>

namespace LoomwingMods::Install {

class TextColumns {
 public:
  explicit TextColumns(std::vector<std::string> header);

  void Add(std::vector<std::string> row);
  bool Empty() const { return rows_.empty(); }
  void Print(std::ostream& out, bool withHeader) const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace LoomwingMods::Install
