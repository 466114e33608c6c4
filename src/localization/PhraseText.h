#pragma once
// A phrase of the current language with its composite-format arguments filled in ({0}, {1}, …),
// for texts built in code (popup messages). A missing phrase gives its name and an error line.
#include <string>
#include <vector>

std::string PhraseText(const std::string& phrase, const std::vector<std::string>& args = {});
