#include "ui/framework/BaseScreenControllerWithHeader.h"

#include "core/DoWithDelayUtil.h"
#include "core/ExtensionMethods.h"
#include "core/Utils.h"
#include "platform/localization/AppLanguages.h"
#include "platform/localization/Localization.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"

namespace LoomwingMods::UI {
namespace {

void SetActive(Platform::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The entry of the app's languages that shows `language`: its own, English's for any other.
std::size_t EntryShowing(Platform::Localization::SystemLanguage language) {
  using Platform::Localization::kAppLanguages;
  std::size_t english = 0;
  for (std::size_t i = 0; i < kAppLanguages.size(); ++i) {
    const auto each = Utils::LanguageStringToSystemLanguage(std::string(kAppLanguages[i].name));
    if (each == language) return i;
    if (each == Platform::Localization::SystemLanguage::English) english = i;
  }
  return english;
}

}  // namespace

void BaseScreenControllerWithHeader::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ViewAs<BaseScreenViewWithHeader>();
}

void BaseScreenControllerWithHeader::Enabled() {
  SubscribeListeners();
  if (!currentView) return;
  headerListeners.Add(OnClickOf(currentView->LanguageBtn(), [this] { ShowLanguageSelector(); }));
  const auto languages = currentView->Languages();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const std::string name(Platform::Localization::kAppLanguages[i].name);
    headerListeners.Add(OnClickOf(languages[i].button.Get(), [this, name] { LangButtonClick(name); }));
  }
  UpdateLangButton();
}

void BaseScreenControllerWithHeader::Disabled() {
  UnSubscribeListeners();
  headerListeners.Reset();
  // Every handler added at run time leaves the language buttons, not only the header's own.
  if (!currentView) return;
  for (auto& language : currentView->Languages()) {
    if (language.button) language.button->OnClick().RemoveAllListeners();
  }
}

void BaseScreenControllerWithHeader::ShowLanguageSelector() {
  Need(soundsManager).PlayClick();
  SetActive(Need(currentView).LanguageSelector(), true);
}

void BaseScreenControllerWithHeader::HideLanguageSelector() { SetActive(Need(currentView).LanguageSelector(), false); }

bool BaseScreenControllerWithHeader::CloseLanguageSelector() {
  auto* selector = currentView ? currentView->LanguageSelector() : nullptr;
  if (!selector || !selector->ActiveSelf()) return false;
  selector->SetActive(false);
  return true;
}

void BaseScreenControllerWithHeader::ResetImages() {
  for (auto& language : Need(currentView).Languages()) SetActive(language.image.Get(), false);
}

// The indicator and the list's mark show the language in use.
void BaseScreenControllerWithHeader::UpdateLangButton() {
  const std::size_t shown =
      EntryShowing(Utils::LanguageStringToSystemLanguage(Platform::Localization::Localization::Instance().CurrentLanguage()));
  ResetImages();
  const auto languages = Need(currentView).Languages();
  SetActive(languages[shown].image.Get(), true);
  for (std::size_t i = 0; i < languages.size(); ++i) SetActive(languages[i].mark.Get(), i == shown);
}

void BaseScreenControllerWithHeader::LangButtonClick(const std::string& language) {
  Need(soundsManager).PlayClick();
  Platform::Localization::Localization::Instance().SetCurrentLanguage(language);
  ExtensionMethods::DoWithDelay(*this, kLanguageChangedDelay, [] { onLanguageChanged.Invoke(); });
  UpdateLangButton();
  HideLanguageSelector();
}

void BaseScreenControllerWithClose::OnCreate() {
  BaseScreenControllerWithHeader::OnCreate();
  currentView = ViewAs<BaseScreenViewWithClose>();
}

void BaseScreenControllerWithClose::Enabled() {
  BaseScreenControllerWithHeader::Enabled();
  if (currentView) closeListener = OnClickOf(currentView->CloseButton(), [this] { OnCloseEvent(); });
}

// Every handler added at run time leaves the close button, not only the close layer's own.
void BaseScreenControllerWithClose::Disabled() {
  closeListener.Reset();
  if (currentView && currentView->CloseButton()) currentView->CloseButton()->OnClick().RemoveAllListeners();
  BaseScreenControllerWithHeader::Disabled();
}

void BaseScreenControllerWithClose::OnCloseEvent() {
  Need(soundsManager).PlayClick();
  Platform::Ref<BaseScreenControllerWithClose> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      DoWithDelayUtil::DoWithDelay(kCloseDelay, [self] {
        if (self) self->GoBack();
      });
    });
  });
}

}  // namespace LoomwingMods::UI
