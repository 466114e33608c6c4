#pragma once
// The address the mail app opens for an e-mail address: "mailto:" + address + "?subject:&body:".
// The suffix, with its colons and empty values, is what the mail apps we hand it to expect.
#include <string>

namespace LoomwingMods::UI::TextLinks {

std::string MailLinkForm(const std::string& address);

}  // namespace LoomwingMods::UI::TextLinks
