#include "ui/screens/TextLinks/MultipleLinkChecker.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "ui/screens/TextLinks/MailLinkForm.h"
#include "ui/screens/TextLinks/OpenLink.h"

namespace LoomwingMods::UI::TextLinks {

void MultipleLinkChecker::OnCreate() { pRichText = GetComponent<Platform::UI::RichTextLabel>(); }

void MultipleLinkChecker::OnPointerClick(const Platform::UI::PointerEventData& /*eventData*/) {
  if (!pRichText) return;
  auto link = pRichText->FindLinkAt(Platform::UI::Input::Of(GetScene()).PointerPosition());
  if (!link) return;
  const LinkDescription* entry = FindLink(pRichText->LinkId(*link));
  if (!entry) return;
  LoomwingMods::UI::OpenLink(entry->type == Type::Email ? MailLinkForm(entry->targetUrl) : entry->targetUrl);
}

const MultipleLinkChecker::LinkDescription* MultipleLinkChecker::FindLink(const std::string& linkId) const {
  for (const auto& entry : links) {
    if (entry.linkId == linkId) return &entry;
  }
  return nullptr;
}

}  // namespace LoomwingMods::UI::TextLinks
