#pragma once
// A failed install in plain words: the installer's reason (the plugin's refusal, the system
// opener's failure, our own staging error) mapped by its opening words to a phrase per kind of
// failure, with the folder the game was looked for in when it was not found.
#include <string>
#include <string_view>

#include "core/interfaces/InstallOutcome.h"

namespace LoomwingMods::UI::InstallScreen {

struct InstallFailureText {
  static constexpr const char* kGameMissingPrefix = "the game was not found: ";
  static constexpr const char* kOpenerPrefix = "the system opener ";

  // The phrase that says what went wrong.
  std::string phrase;
  // Where the game was looked for ({0} of the phrase), when it was not found.
  std::string place;

  static InstallFailureText For(const InstallOutcome& outcome);
};

}  // namespace LoomwingMods::UI::InstallScreen
