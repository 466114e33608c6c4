#include "platform/localization/LocalizedComponent.h"

#include "platform/localization/Localization.h"

namespace Platform::Localization {

void LocalizedComponent::Refresh() { OnTranslation(Localization::Instance().Translate(phraseName)); }

void LocalizedComponent::OnEnable() {
  subscription_ = Localization::Instance().LanguageChanged().AddListener([this] { Refresh(); });
  Refresh();
}

void LocalizedComponent::OnDisable() { subscription_.Reset(); }

}  // namespace Platform::Localization
