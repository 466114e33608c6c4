#include "ui/screens/TextLinks/MailLinkForm.h"

std::string MailLinkForm(const std::string& address) { return "mailto:" + address + "?subject:&body:"; }
