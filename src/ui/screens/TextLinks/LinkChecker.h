#pragma once
// Makes the links of the rich-text label on its own object open one address: a link with
// id "email" opens it as a mail link, any other link as it stands.
// The label is found on the same object in the creation hook. There is no camera to see the
// label through: the label maps screen positions to links by itself.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::UI::TextLinks {

class LinkChecker : public Platform::Component, public Platform::UI::IPointerClickHandler {
 public:
  static constexpr const char* kEmailLinkId = "email";

  // Scene setting: a web address, or an e-mail address for "email" links.
  std::string targetUrl;

  // Looks at where the pointer is now, not at the position the event carries.
  void OnPointerClick(const Platform::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;

  Platform::Ref<Platform::UI::RichTextLabel> pRichText;
};

}  // namespace LoomwingMods::UI::TextLinks
