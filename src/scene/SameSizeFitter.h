#pragma once
// Keeps the one-line captions of buttons side by side at one size in every language: each is
// fitted to its width as a TitleFitter fits it, then all take the smallest of those sizes, so
// that no caption reads smaller than its neighbour's.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::SceneSetup {

class SameSizeFitter : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::UI::RichTextLabel>> labels;
  float fullSize = 46.0f;
  float smallestSize = 30.0f;

 protected:
  void OnEnable() override { FitIfChanged(); }
  void OnFrame() override { FitIfChanged(); }

 private:
  struct Fitted {
    std::uint64_t version = 0;
    float width = -1.0f;
    bool operator==(const Fitted&) const = default;
  };
  std::vector<Fitted> Now() const;
  void FitIfChanged();

  std::vector<Fitted> fitted;
};

}  // namespace LoomwingMods::SceneSetup
