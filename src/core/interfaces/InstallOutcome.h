#pragma once
// What became of one install, as the install result screen tells it: which way it went,
// whether it worked, and in words of the installer (the plugin's refusal, the opener's
// failure) why not.
#include <string>

namespace LoomwingMods {

struct InstallOutcome {
  enum class Way { Automatic, Manual };

  Way way = Way::Automatic;
  bool succeeded = true;
  // Why it did not work, as the installer said it; empty on success.
  std::string reason;

  static InstallOutcome Success(Way way) { return {way, true, {}}; }
  static InstallOutcome Failure(Way way, std::string reason) { return {way, false, std::move(reason)}; }
};

}  // namespace LoomwingMods
