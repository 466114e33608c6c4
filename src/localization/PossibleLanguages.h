#pragma once
// A configurable list of languages (a scene setting).
#include <vector>

#include "platform/localization/SystemLanguage.h"
#include "platform/scene/Component.h"

namespace LoomwingMods::Localization {

class PossibleLanguages : public Platform::Component {
 public:
  using SystemLanguage = Platform::Localization::SystemLanguage;

  // The list itself, not a copy.
  std::vector<SystemLanguage>& Languages() { return languages; }

 private:
  std::vector<SystemLanguage> languages{SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Indonesian};
};

}  // namespace LoomwingMods::Localization
