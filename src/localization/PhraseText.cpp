#include "localization/PhraseText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

std::string PhraseText(const std::string& phrase, const std::vector<std::string>& args) {
  const auto translation = Platform::Localization::Localization::Instance().Translate(phrase);
  if (!translation) {
    Platform::Log::Error("no phrase named " + phrase);
    return phrase;
  }
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const auto& arg : args) values.push_back(arg);
  try {
    return fmt::vformat(*translation, values);
  } catch (const fmt::format_error& error) {
    Platform::Log::Warning("PhraseText " + phrase + ": cannot format \"" + *translation + "\": " + error.what());
    return *translation;
  }
}
