#pragma once
// Base of localized components: holds a phrase name, follows language changes while
// enabled, and refreshes through a translation hook (given the translation, or none).
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Subscription.h"

namespace Platform::Localization {

class LocalizedComponent : public Component {
 public:
  // Scene setting.
  std::string phraseName;

  // Looks the phrase up in the current language and hands the result to the hook.
  void Refresh();

 protected:
  virtual void OnTranslation(const std::optional<std::string>& translation) = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription subscription_;
};

}  // namespace Platform::Localization
