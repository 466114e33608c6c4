#pragma once
// Hands an address (a web page, a mailto: address) to the system. When the system cannot open
// it, the player is told so in the message popup, in their language, with the address to type
// in themselves; the reason goes to the log.
#include <string>

namespace LoomwingMods::UI {

inline constexpr const char* kLinkFailedPhrase = "link_failed";

void OpenLink(const std::string& address);

}  // namespace LoomwingMods::UI
