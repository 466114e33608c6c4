#include "localization/PhraseText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

namespace {

using Platform::Localization::Localization;

std::string Format(const std::string& phrase, const std::optional<std::string>& translation,
                   const std::vector<std::string>& positional, const std::map<std::string, std::string>& named) {
  if (!translation) {
    Platform::Log::Error("no phrase named " + phrase);
    return phrase;
  }
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const auto& arg : positional) values.push_back(arg);
  for (const auto& [name, value] : named) values.push_back(fmt::arg(name.c_str(), value));
  try {
    return fmt::vformat(*translation, values);
  } catch (const fmt::format_error& error) {
    Platform::Log::Warning("PhraseText " + phrase + ": cannot format \"" + *translation + "\": " + error.what());
    return *translation;
  }
}

std::optional<std::uint64_t> WholeNumber(const std::string& text) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

std::string PhraseText(const std::string& phrase, const std::vector<std::string>& args) {
  return Format(phrase, Localization::Instance().Translate(phrase), args, {});
}

std::string PhraseCountText(const std::string& phrase, std::uint64_t count, const std::vector<std::string>& args) {
  return Format(phrase, Localization::Instance().TranslateCount(phrase, count), args, {});
}

std::string NamedPhraseText(const std::string& phrase, const std::map<std::string, std::string>& args) {
  auto& localization = Localization::Instance();
  auto count = args.count("count") ? WholeNumber(args.at("count")) : std::nullopt;
  return Format(phrase, count ? localization.TranslateCount(phrase, *count) : localization.Translate(phrase), {}, args);
}
