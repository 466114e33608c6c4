#pragma once
// Makes each link of the rich-text label on its own object open the address its id has in a
// table: the first entry with the link's id wins; an id not in the table opens nothing.
// The label is found on the same object in the creation hook. There is no camera to see the
// label through: the label maps screen positions to links by itself.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::UI::TextLinks {

class MultipleLinkChecker : public Platform::Component, public Platform::UI::IPointerClickHandler {
 public:
  enum class Type { Url = 0, Email = 1 };

  struct LinkDescription {
    std::string linkId;
    Type type = Type::Url;
    // A web address (Url) or an e-mail address (Email).
    std::string targetUrl;
  };

  // Scene setting: the link table.
  std::vector<LinkDescription> links;

  // Looks at where the pointer is now, not at the position the event carries.
  void OnPointerClick(const Platform::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;

  Platform::Ref<Platform::UI::RichTextLabel> pRichText;

 private:
  const LinkDescription* FindLink(const std::string& linkId) const;
};

}  // namespace LoomwingMods::UI::TextLinks
