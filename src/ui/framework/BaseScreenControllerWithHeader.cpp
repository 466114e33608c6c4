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

}  // namespace

void BaseScreenControllerWithHeader::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ViewAs<BaseScreenViewWithHeader>();
}

std::vector<std::pair<Platform::UI::Button*, std::string>> BaseScreenControllerWithHeader::LanguageButtons() const {
  if (!currentView) return {};
  // The selector's buttons, in the order of the app's languages.
  Platform::UI::Button* const buttons[] = {currentView->RuLangBtn(), currentView->EnLangBtn(), currentView->TkLangBtn(),
                                           currentView->PtLangBtn(), currentView->EsLangBtn(), currentView->IdLangBtn()};
  static_assert(std::size(buttons) == Platform::Localization::kAppLanguages.size());
  std::vector<std::pair<Platform::UI::Button*, std::string>> named;
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    named.emplace_back(buttons[i], std::string(Platform::Localization::kAppLanguages[i].name));
  }
  return named;
}

void BaseScreenControllerWithHeader::Enabled() {
  SubscribeListeners();
  if (!currentView) return;
  headerListeners.Add(OnClickOf(currentView->LanguageBtn(), [this] { ShowLanguageSelector(); }));
  for (auto& [button, language] : LanguageButtons()) {
    headerListeners.Add(OnClickOf(button, [this, name = language] { LangButtonClick(name); }));
  }
  UpdateLangButton();
}

void BaseScreenControllerWithHeader::Disabled() {
  UnSubscribeListeners();
  headerListeners.Reset();
  // Every handler added at run time leaves the language buttons, not only the header's own.
  for (auto& [button, language] : LanguageButtons()) {
    if (button) button->OnClick().RemoveAllListeners();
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
  auto& v = Need(currentView);
  for (auto* image : {v.RuLangImage(), v.EnLangImage(), v.TkLangImage(), v.PtLangImage(), v.EsLangImage(), v.IdLangImage()}) {
    SetActive(image, false);
  }
}

// The list marks the language in use (English for one the list does not offer), as the
// header's indicator does.
void BaseScreenControllerWithHeader::MarkCurrentLanguage(Platform::Localization::SystemLanguage language) {
  using Platform::Localization::SystemLanguage;
  auto& v = Need(currentView);
  const std::pair<Platform::SceneObject*, SystemLanguage> marks[] = {
      {v.ruLangMark.Get(), SystemLanguage::Russian},   {v.tkLangMark.Get(), SystemLanguage::Turkish},
      {v.ptLangMark.Get(), SystemLanguage::Portuguese}, {v.esLangMark.Get(), SystemLanguage::Spanish},
      {v.idLangMark.Get(), SystemLanguage::Indonesian}};
  bool offered = false;
  for (auto& [mark, markLanguage] : marks) {
    SetActive(mark, markLanguage == language);
    offered = offered || markLanguage == language;
  }
  SetActive(v.enLangMark.Get(), !offered);
}

void BaseScreenControllerWithHeader::UpdateLangButton() {
  using Platform::Localization::SystemLanguage;
  auto language =
      Utils::LanguageStringToSystemLanguage(Platform::Localization::Localization::Instance().CurrentLanguage());
  ResetImages();
  auto& v = Need(currentView);
  switch (language) {
    case SystemLanguage::Russian: SetActive(v.RuLangImage(), true); break;
    case SystemLanguage::Turkish: SetActive(v.TkLangImage(), true); break;
    case SystemLanguage::Portuguese: SetActive(v.PtLangImage(), true); break;
    case SystemLanguage::Spanish: SetActive(v.EsLangImage(), true); break;
    case SystemLanguage::Indonesian: SetActive(v.IdLangImage(), true); break;
    default: SetActive(v.EnLangImage(), true); break;
  }
  MarkCurrentLanguage(language);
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
