#pragma once
// A view with the header: a language button that opens a selector of six languages, and
// indicator images of which exactly one is active.
#include <array>

#include "platform/localization/AppLanguages.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI {

class BaseScreenViewWithHeader : public BaseScreenView {
 public:
  using ButtonRef = Platform::Ref<Platform::UI::Button>;
  using ObjectRef = Platform::Ref<Platform::SceneObject>;
  // One language's widgets: its indicator image, its button in the selector, and that button's
  // mark of the language in use (which may be absent).
  struct LanguageWidgets {
    ObjectRef& image;
    ButtonRef& button;
    ObjectRef& mark;
  };
  using LanguageTable = std::array<LanguageWidgets, Platform::Localization::kAppLanguages.size()>;

  // Scene settings.
  ButtonRef languageBtn;
  ObjectRef languageSelector;
  ObjectRef ruLangImage, enLangImage, tkLangImage, ptLangImage, esLangImage, idLangImage;
  ButtonRef ruLangBtn, enLangBtn, tkLangBtn, ptLangBtn, esLangBtn, idLangBtn;
  // In the list, the mark of the current language (may be absent), in the buttons' order.
  ObjectRef ruLangMark, enLangMark, tkLangMark, ptLangMark, esLangMark, idLangMark;

  // The languages' widgets, in the order of the app's languages (kAppLanguages).
  LanguageTable Languages() {
    return {{{ruLangImage, ruLangBtn, ruLangMark},
             {enLangImage, enLangBtn, enLangMark},
             {tkLangImage, tkLangBtn, tkLangMark},
             {ptLangImage, ptLangBtn, ptLangMark},
             {esLangImage, esLangBtn, esLangMark},
             {idLangImage, idLangBtn, idLangMark}}};
  }

  Platform::UI::Button* LanguageBtn() const { return languageBtn.Get(); }
  Platform::SceneObject* LanguageSelector() const { return languageSelector.Get(); }
  Platform::SceneObject* RuLangImage() const { return ruLangImage.Get(); }
  Platform::SceneObject* EnLangImage() const { return enLangImage.Get(); }
  Platform::SceneObject* TkLangImage() const { return tkLangImage.Get(); }
  Platform::SceneObject* PtLangImage() const { return ptLangImage.Get(); }
  Platform::SceneObject* EsLangImage() const { return esLangImage.Get(); }
  Platform::SceneObject* IdLangImage() const { return idLangImage.Get(); }
  Platform::UI::Button* RuLangBtn() const { return ruLangBtn.Get(); }
  Platform::UI::Button* EnLangBtn() const { return enLangBtn.Get(); }
  Platform::UI::Button* TkLangBtn() const { return tkLangBtn.Get(); }
  Platform::UI::Button* PtLangBtn() const { return ptLangBtn.Get(); }
  Platform::UI::Button* EsLangBtn() const { return esLangBtn.Get(); }
  Platform::UI::Button* IdLangBtn() const { return idLangBtn.Get(); }
};

// A header view with a close button (which may be absent).
class BaseScreenViewWithClose : public BaseScreenViewWithHeader {
 public:
  ButtonRef closeButton;
  Platform::UI::Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace LoomwingMods::UI
