#pragma once
// What became of one install, as the install result screen tells it: which way it went,
// whether it worked, and if not, why (the installer's reason: the plugin's refusal, the
// opener's failure).
#include <string>

#include "install/Refusal.h"

namespace LoomwingMods {

struct InstallOutcome {
  enum class Way { Automatic, Manual };

  Way way = Way::Automatic;
  bool succeeded = true;
  // Why it did not work; empty on success.
  Install::Refusal refusal;

  static InstallOutcome Success(Way way) { return {way, true, {}}; }
  static InstallOutcome Failure(Way way, Install::Refusal refusal) { return {way, false, std::move(refusal)}; }
};

}  // namespace LoomwingMods
