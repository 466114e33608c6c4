#include "install/TextColumns.h"

#include <algorithm>

#include "install/ImportPlan.h"

namespace LoomwingMods::Install {

namespace {

// What a terminal shows: one column per UTF-8 character (continuation bytes take none).
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TextColumns::TextColumns(std::vector<std::string> header) : header_(std::move(header)) {}

void TextColumns::Add(std::vector<std::string> row) {
  for (auto& cell : row) cell = PrintableText(cell);
  row.resize(header_.size());
  rows_.push_back(std::move(row));
}

void TextColumns::Print(std::ostream& out, bool withHeader) const {
  if (rows_.empty()) return;
  std::vector<std::size_t> widths(header_.size(), 0);
  auto measure = [&](const std::vector<std::string>& row) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
  };
  if (withHeader) measure(header_);
  for (const auto& row : rows_) measure(row);
  auto print = [&](const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line += std::string(widths[i] - Width(row[i]) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << "\n";
  };
  if (withHeader) print(header_);
  for (const auto& row : rows_) print(row);
}

}  // namespace LoomwingMods::Install
