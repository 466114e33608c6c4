#include "localization/RefusalText.h"

#include "localization/PhraseText.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

using namespace LoomwingMods::Install;

std::string RefusalPhrase(std::string_view code) { return "refusal_" + std::string(code); }

std::string PlainForMarkup(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      plain += "\xE2\x80\xB9";  // a look-alike, so no tag is read into a name
    } else {
      plain += c;
    }
  }
  return plain;
}

std::string RefusalText(const LoomwingMods::Install::Refusal& refusal) {
  auto& localization = Platform::Localization::Localization::Instance();
  const std::string phrase = RefusalPhrase(refusal.code);
  if (!localization.HasPhrase(phrase, localization.CurrentLanguage())) {
    Platform::Log::Error("no phrase for the refusal " + refusal.code + " in " + localization.CurrentLanguage() + ": " +
                         refusal.message);
    return PhraseText(RefusalPhrase(LoomwingMods::Install::Refusal::kUnknown));
  }
  std::map<std::string, std::string> params;
  for (const auto& [name, value] : refusal.params) params[name] = PlainForMarkup(value);
  return NamedPhraseText(phrase, params);
}
