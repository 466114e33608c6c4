#include "ui/screens/TextLinks/MailLinkForm.h"

namespace LoomwingMods::UI::TextLinks {

std::string MailLinkForm(const std::string& address) { return "mailto:" + address + "?subject:&body:"; }

}  // namespace LoomwingMods::UI::TextLinks
