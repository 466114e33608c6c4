#include "platform/ui/RichTextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace Platform::UI {
namespace {

struct NamedColor {
  const char* name;
  Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.5f, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<Color> ParseColor(std::string_view value) {
  value = Unquote(value);
  if (auto hex = Color::FromHex(value); hex && !value.empty() && value.front() == '#') return hex;
  std::string name = Lower(value);
  for (const auto& named : kNamedColors) {
    if (name == named.name) return named.color;
  }
  return std::nullopt;
}

// Larger sizes cannot be laid out on any screen; their widths would overflow to infinity.
constexpr float kLargestSize = 10000.0f;

std::optional<float> ParseNumber(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "nan" and "inf" parse as numbers too: only a size a line can hold counts.
std::optional<float> UsableSize(float size) {
  if (!(size > 0 && size <= kLargestSize)) return std::nullopt;
  return size;
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  if (value.back() == '%') {
    auto percent = ParseNumber(value.substr(0, value.size() - 1));
    if (!percent) return std::nullopt;
    return UsableSize(baseSize * *percent / 100.0f);
  }
  if (value.front() == '+' || value.front() == '-') {
    auto delta = ParseNumber(value.substr(1));
    if (!delta) return std::nullopt;
    return UsableSize(baseSize + (value.front() == '+' ? *delta : -*delta));
  }
  auto size = ParseNumber(value);
  if (!size) return std::nullopt;
  return UsableSize(*size);
}

class Parser {
 public:
  Parser(float baseSize, bool baseBold) : baseSize_(baseSize), baseBold_(baseBold) {}

  ParsedText Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        std::size_t close = text.find('>', i + 1);
        std::size_t nextOpen = text.find('<', i + 1);
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
            ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      pending_.push_back(text[i]);
      ++i;
    }
    Flush();
    return std::move(result_);
  }

 private:
  // True when `tag` (without the angle brackets) is markup we understand.
  bool ApplyTag(std::string_view tag) {
    if (tag.empty()) return false;
    bool closing = tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    std::size_t equals = tag.find('=');
    std::string name = Lower(tag.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
    if (closing) return Close(name, equals == std::string_view::npos);
    return Open(name, value, equals != std::string_view::npos);
  }

  bool Open(const std::string& name, std::string_view value, bool hasValue) {
    if (name == "b" && !hasValue) return Push([&] { ++bold_; });
    if (name == "u" && !hasValue) return Push([&] { ++underline_; });
    if (name == "i" && !hasValue) return true;
    if ((name == "br" || name == "br/") && !hasValue) {
      pending_.push_back('\n');
      return true;
    }
    if (name == "color" && hasValue) {
      auto color = ParseColor(value);
      if (!color) return false;
      return Push([&] { colors_.push_back(*color); });
    }
    if (name == "size" && hasValue) {
      auto size = ParseSize(value, baseSize_);
      if (!size) return false;
      return Push([&] { sizes_.push_back(*size); });
    }
    if (name == "link" && hasValue) {
      std::string id(Unquote(value));
      return Push([&] {
        links_.push_back(static_cast<int>(result_.linkIds.size()));
        result_.linkIds.push_back(std::move(id));
      });
    }
    return false;
  }

  bool Close(const std::string& name, bool plain) {
    if (!plain) return false;
    if (name == "b") return Pop([&] { bold_ = std::max(0, bold_ - 1); });
    if (name == "u") return Pop([&] { underline_ = std::max(0, underline_ - 1); });
    if (name == "i") return true;
    if (name == "color") return Pop([&] { if (!colors_.empty()) colors_.pop_back(); });
    if (name == "size") return Pop([&] { if (!sizes_.empty()) sizes_.pop_back(); });
    if (name == "link") return Pop([&] { if (!links_.empty()) links_.pop_back(); });
    return false;
  }

  template <class Change>
  bool Push(Change&& change) {
    Flush();
    change();
    return true;
  }

  template <class Change>
  bool Pop(Change&& change) {
    Flush();
    change();
    return true;
  }

  void Flush() {
    if (pending_.empty()) return;
    TextRun run;
    run.text = std::move(pending_);
    pending_.clear();
    run.size = sizes_.empty() ? baseSize_ : sizes_.back();
    run.bold = baseBold_ || bold_ > 0;
    run.underline = underline_ > 0;
    if (!colors_.empty()) run.color = colors_.back();
    run.link = links_.empty() ? -1 : links_.back();
    result_.runs.push_back(std::move(run));
  }

  float baseSize_;
  bool baseBold_;
  int bold_ = 0;
  int underline_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<int> links_;
  std::string pending_;
  ParsedText result_;
};

}  // namespace

std::string ParsedText::PlainText() const {
  std::string plain;
  for (const auto& run : runs) plain += run.text;
  return plain;
}

ParsedText RichTextMarkup::Parse(std::string_view text, float baseSize, bool baseBold) {
  return Parser(baseSize, baseBold).Run(text);
}

ParsedText RichTextMarkup::Plain(std::string_view text, float baseSize, bool baseBold) {
  ParsedText parsed;
  if (!text.empty()) parsed.runs.push_back(TextRun{std::string(text), baseSize, baseBold, false, std::nullopt, -1});
  return parsed;
}

}  // namespace Platform::UI
