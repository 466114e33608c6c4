#include "ui/screens/TextLinks/LinkChecker.h"

#include "platform/scene/Scene.h"
#include "platform/services/SystemOpener.h"
#include "platform/ui/Input.h"
#include "ui/screens/TextLinks/MailLinkForm.h"

void LinkChecker::OnCreate() { pRichText = GetComponent<Platform::UI::RichTextLabel>(); }

void LinkChecker::OnPointerClick(const Platform::UI::PointerEventData& /*eventData*/) {
  if (!pRichText) return;
  auto link = pRichText->FindLinkAt(Platform::UI::Input::Of(GetScene()).PointerPosition());
  if (!link) return;
  const bool isMail = pRichText->LinkId(*link) == kEmailLinkId;
  Platform::SystemOpener::Current().OpenUrl(isMail ? MailLinkForm(targetUrl) : targetUrl);
}
