#pragma once
// A refusal in the player's words: the phrase "refusal_" + code of the current language, its
// {name} placeholders filled from the refusal's parameters (a plural form by "count"). The
// parameters are names from files (packs, entries, paths), so a '<' in them is shown as a
// look-alike rather than read as markup. A code without a phrase logs an error and says the
// unknown reason's phrase instead: the player still reads their language.
#include <string>
#include <string_view>

#include "install/Refusal.h"

std::string RefusalPhrase(std::string_view code);
std::string RefusalText(const LoomwingMods::Install::Refusal& refusal);
// Text from outside shown in a rich-text label as it is: '<' becomes a look-alike.
std::string PlainForMarkup(std::string_view text);
