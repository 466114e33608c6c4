#pragma once
// A phrase of the current language with its composite-format arguments filled in, for texts
// built in code (popup messages): {0}, {1}, … by position, {name} by name. A phrase that shows
// a count takes the form of that count (Localization::TranslateCount). A missing phrase gives
// its name and an error line.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

std::string PhraseText(const std::string& phrase, const std::vector<std::string>& args = {});
// The form for `count`; {0}, {1}, … are `args` (the count among them where the text shows it).
std::string PhraseCountText(const std::string& phrase, std::uint64_t count, const std::vector<std::string>& args);
// {name} placeholders from `args`; when `args` has a whole number under "count", its form.
std::string NamedPhraseText(const std::string& phrase, const std::map<std::string, std::string>& args);
