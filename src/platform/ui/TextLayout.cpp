#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/Utf8.h"

namespace Platform::UI {
namespace {

// A part of one run, before it is placed on a line.
struct Fragment {
  int run;
  std::string text;
  float width;
};

enum class TokenKind { Word, Space, Newline };

struct Token {
  TokenKind kind;
  std::vector<Fragment> fragments;

  float Width() const {
    float sum = 0;
    for (const auto& fragment : fragments) sum += fragment.width;
    return sum;
  }
};

float AlignmentFactor(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::Left: return 0.0f;
    case HorizontalAlignment::Center: return 0.5f;
    case HorizontalAlignment::Right: return 1.0f;
  }
  return 0.0f;
}

float AlignmentFactor(VerticalAlignment alignment) {
  switch (alignment) {
    case VerticalAlignment::Top: return 0.0f;
    case VerticalAlignment::Middle: return 0.5f;
    case VerticalAlignment::Bottom: return 1.0f;
  }
  return 0.0f;
}

TokenKind KindOf(char c) {
  if (c == '\n') return TokenKind::Newline;
  if (c == ' ' || c == '\t') return TokenKind::Space;
  return TokenKind::Word;
}

class LineBuilder {
 public:
  LineBuilder(const ParsedText& text, const TextLayoutParams& params, ITextMeasurer& measurer)
      : text_(text), params_(params), measurer_(measurer) {}

  void Build(std::vector<TextPiece>& pieces, std::vector<TextLine>& lines) {
    std::vector<Token> tokens = Tokenize();
    bool endedWithNewline = false;
    for (const Token& token : tokens) {
      endedWithNewline = false;
      switch (token.kind) {
        case TokenKind::Newline:
          for (std::size_t i = 0; i < token.fragments.size(); ++i) {
            EndLine();
            paragraphStart_ = true;
          }
          pendingSpace_ = nullptr;
          endedWithNewline = true;
          break;
        case TokenKind::Space:
          if (line_.empty() && !paragraphStart_) break;  // the start of a wrapped line
          pendingSpace_ = &token;
          break;
        case TokenKind::Word:
          PlaceWord(token);
          break;
      }
    }
    if (!line_.empty() || endedWithNewline) EndLine();
    pieces = std::move(pieces_);
    lines = std::move(lines_);
  }

 private:
  struct Placed {
    Fragment fragment;
    float x;
  };

  std::vector<Token> Tokenize() const {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < text_.runs.size(); ++r) {
      const std::string& text = text_.runs[r].text;
      std::size_t start = 0;
      while (start < text.size()) {
        if (text[start] == '\r') {
          ++start;
          continue;
        }
        TokenKind kind = KindOf(text[start]);
        std::size_t end = start + 1;
        if (kind != TokenKind::Newline) {
          while (end < text.size() && text[end] != '\r' && KindOf(text[end]) == kind) ++end;
        }
        Add(tokens, kind, static_cast<int>(r), text.substr(start, end - start));
        start = end;
      }
    }
    return tokens;
  }

  void Add(std::vector<Token>& tokens, TokenKind kind, int run, std::string text) const {
    float width = kind == TokenKind::Newline ? 0.0f : Measure(run, text);
    Fragment fragment{run, std::move(text), width};
    if (!tokens.empty() && tokens.back().kind == kind && kind != TokenKind::Newline) {
      tokens.back().fragments.push_back(std::move(fragment));
    } else {
      tokens.push_back(Token{kind, {std::move(fragment)}});
    }
  }

  const TextRun& Style(int run) const { return text_.runs[static_cast<std::size_t>(run)]; }

  float Measure(int run, std::string_view text) const {
    return measurer_.Width(text, Style(run).size, Style(run).bold);
  }

  float Limit() const { return params_.wrap ? params_.boxWidth : 1e30f; }

  void PlaceWord(const Token& word) {
    float width = word.Width();
    float spaceWidth = pendingSpace_ ? pendingSpace_->Width() : 0.0f;
    if (!line_.empty() && x_ + spaceWidth + width > Limit()) {
      EndLine();
      pendingSpace_ = nullptr;
    }
    if (pendingSpace_) {
      for (const auto& fragment : pendingSpace_->fragments) Append(fragment);
      pendingSpace_ = nullptr;
    }
    if (x_ + width <= Limit()) {
      for (const auto& fragment : word.fragments) Append(fragment);
      return;
    }
    BreakWord(word);
  }

  // A word wider than a whole line (a path, a file name): each line ends at the last joint that
  // keeps a readable piece on it (BreakAt), else after as many characters as fit (at least one).
  void BreakWord(const Token& word) {
    for (const auto& fragment : word.fragments) {
      Fragment part{fragment.run, {}, 0.0f};
      std::string_view text = fragment.text;
      for (std::size_t i = 0; i < text.size();) {
        std::size_t length = Utf8::CodePointLength(text, i);
        std::string_view codePoint = text.substr(i, length);
        float width = Measure(fragment.run, codePoint);
        if (x_ + part.width + width > Limit() && (x_ > 0 || part.width > 0)) {
          // Only a line the word began on is cut at a joint.
          const std::size_t cut = x_ > 0 ? 0 : BreakAt(fragment.run, part.text);
          Fragment next{fragment.run, {}, 0.0f};
          if (cut > 0) {
            next.text = part.text.substr(cut);
            next.width = Measure(fragment.run, next.text);
            part.text.resize(cut);
            part.width = Measure(fragment.run, part.text);
          }
          if (!part.text.empty()) Append(part);
          EndLine();
          part = std::move(next);
        }
        part.text.append(codePoint);
        part.width += width;
        i += length;
      }
      if (!part.text.empty()) Append(part);
    }
  }

  // Where to end a line inside the overlong `text` that fills it: after the last path separator,
  // else after the last '_' or '-', else before the last '.' (an extension stays whole); the
  // first of these that leaves at least a third of the line filled. 0: none does.
  std::size_t BreakAt(int run, const std::string& text) const {
    const auto after = [&](std::string_view marks) -> std::size_t {
      const std::size_t at = text.find_last_of(marks);
      return at == std::string::npos ? 0 : at + 1;
    };
    const auto before = [&](char mark) -> std::size_t {
      const std::size_t at = text.find_last_of(mark);
      return at == std::string::npos ? 0 : at;
    };
    for (const std::size_t cut : {after("/\\"), after("_-"), before('.')}) {
      if (cut > 0 && cut < text.size() && Measure(run, std::string_view(text).substr(0, cut)) >= Limit() / 3.0f) {
        return cut;
      }
    }
    return 0;
  }

  void Append(const Fragment& fragment) {
    if (!line_.empty() && line_.back().fragment.run == fragment.run) {
      line_.back().fragment.text += fragment.text;
      line_.back().fragment.width += fragment.width;
    } else {
      line_.push_back(Placed{fragment, x_});
    }
    x_ += fragment.width;
  }

  void EndLine() {
    FontMetrics tallest{0, 0, 0};
    if (line_.empty()) {
      tallest = measurer_.Metrics(params_.baseSize, params_.baseBold);
    }
    for (const auto& placed : line_) {
      FontMetrics metrics = measurer_.Metrics(Style(placed.fragment.run).size, Style(placed.fragment.run).bold);
      tallest.ascent = std::max(tallest.ascent, metrics.ascent);
      tallest.descent = std::max(tallest.descent, metrics.descent);
      tallest.lineHeight = std::max(tallest.lineHeight, metrics.lineHeight);
    }
    float height = tallest.lineHeight * params_.lineSpacing;
    float baseline = y_ + (height - (tallest.ascent + tallest.descent)) * 0.5f + tallest.ascent;
    float offset = (params_.boxWidth - x_) * AlignmentFactor(params_.horizontal);
    for (auto& placed : line_) {
      const TextRun& style = Style(placed.fragment.run);
      TextPiece piece;
      piece.text = std::move(placed.fragment.text);
      piece.x = placed.x + offset;
      piece.top = y_;
      piece.width = placed.fragment.width;
      piece.lineHeight = height;
      piece.baseline = baseline;
      piece.size = style.size;
      piece.bold = style.bold;
      piece.underline = style.underline;
      piece.color = style.color;
      piece.link = style.link;
      pieces_.push_back(std::move(piece));
    }
    lines_.push_back(TextLine{y_, height, x_});
    y_ += height;
    line_.clear();
    x_ = 0;
    paragraphStart_ = false;
  }

  const ParsedText& text_;
  const TextLayoutParams& params_;
  ITextMeasurer& measurer_;
  std::vector<Placed> line_;
  float x_ = 0;
  float y_ = 0;
  const Token* pendingSpace_ = nullptr;
  bool paragraphStart_ = true;
  std::vector<TextPiece> pieces_;
  std::vector<TextLine> lines_;
};

}  // namespace

TextLayout TextLayout::Build(const ParsedText& text, const TextLayoutParams& params, ITextMeasurer& measurer) {
  TextLayout layout;
  LineBuilder(text, params, measurer).Build(layout.pieces_, layout.lines_);
  for (const auto& line : layout.lines_) {
    layout.height_ += line.height;
    layout.width_ = std::max(layout.width_, line.width);
  }
  float shift = (params.boxHeight - layout.height_) * AlignmentFactor(params.vertical);
  if (shift != 0.0f) {
    for (auto& piece : layout.pieces_) {
      piece.top += shift;
      piece.baseline += shift;
    }
    for (auto& line : layout.lines_) line.top += shift;
  }
  return layout;
}

std::optional<int> TextLayout::LinkAt(float x, float yDown) const {
  for (const auto& piece : pieces_) {
    if (piece.link < 0) continue;
    if (x >= piece.x && x < piece.x + piece.width && yDown >= piece.top && yDown < piece.top + piece.lineHeight) {
      return piece.link;
    }
  }
  return std::nullopt;
}

}  // namespace Platform::UI
