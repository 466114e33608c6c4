#include "ui/screens/TextLinks/LinkChecker.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "ui/screens/TextLinks/MailLinkForm.h"
#include "ui/screens/TextLinks/OpenLink.h"

namespace LoomwingMods::UI::TextLinks {

void LinkChecker::OnCreate() { pRichText = GetComponent<Platform::UI::RichTextLabel>(); }

void LinkChecker::OnPointerClick(const Platform::UI::PointerEventData& /*eventData*/) {
  if (!pRichText) return;
  auto link = pRichText->FindLinkAt(Platform::UI::Input::Of(GetScene()).PointerPosition());
  if (!link) return;
  const bool isMail = pRichText->LinkId(*link) == kEmailLinkId;
  LoomwingMods::UI::OpenLink(isMail ? MailLinkForm(targetUrl) : targetUrl);
}

}  // namespace LoomwingMods::UI::TextLinks
