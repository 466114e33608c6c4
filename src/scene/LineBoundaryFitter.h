#pragma once
// Ends a scroll text's viewport on a line boundary. Of the box it is given, the viewport takes
// the height of the whole lines that fit, so that no line shows cut in half while the text rests
// at its top (the rest of the box stays empty below it); a text that fits has the whole box.
// Fitted again whenever the text, its width, the scale it is drawn at or the box change.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::SceneSetup {

class LineBoundaryFitter : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::RichTextLabel> label;
  Platform::Ref<Platform::UI::RectTransform> viewport;  // fills this object's box, less its bottom
  float textTop = 0.0f;  // from the content's top to the label's top

 protected:
  void OnEnable() override { FitIfChanged(); }
  void OnFrame() override { FitIfChanged(); }

 private:
  struct Key {
    std::uint64_t version = 0;
    float width = -1.0f;
    float scale = -1.0f;
    float boxHeight = -1.0f;
    bool operator==(const Key&) const = default;
  };
  void FitIfChanged();
  // The viewport's height for the whole lines that fit in `boxHeight`.
  float WholeLines(const Platform::UI::RichTextLabel& text, float boxHeight) const;

  Key fitted;
};

}  // namespace LoomwingMods::SceneSetup
