#pragma once
// Keeps the shown children of its object one under another from its top, in tree order, `gap`
// apart and centred across it, so that an action hidden for one outcome (no world to turn the
// add-on on in after an automatic install) leaves no hole between the ones shown. Each child
// keeps its own size. Laid out when it is enabled and whenever which children show changes.
#include <vector>

#include "platform/scene/Component.h"

namespace LoomwingMods::SceneSetup {

class ColumnStack : public Platform::Component {
 public:
  float gap = 30.0f;

 protected:
  void OnEnable() override { StackIfChanged(); }
  void OnFrame() override { StackIfChanged(); }

 private:
  void StackIfChanged();
  std::vector<bool> stacked;  // which children showed when last laid out
};

}  // namespace LoomwingMods::SceneSetup
