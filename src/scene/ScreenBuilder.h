#pragma once
// Builds every screen's object tree and widgets and wires them into their views. Each screen
// is one object under the screens' root carrying its controller, view, page and canvas group.
// Screens get what they use here: the window manager its screens, the screens that show what
// the game folder holds the scene's InstalledAddons (the registry's services they resolve
// themselves as they start).
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "scene/SceneSettings.h"
#include "scene/UiKit.h"
#include "ui/framework/BaseScreenViewWithHeader.h"
#include "ui/framework/ScreenAnimation.h"

namespace LoomwingMods {
class WindowsManager;
}
namespace LoomwingMods::Core {
class InstalledAddons;
}

namespace LoomwingMods::SceneSetup {

class ScreenBuilder {
 public:
  ScreenBuilder(Platform::Scene& scene, const SceneSettings& settings, Platform::SceneObject& screensRoot,
                Core::InstalledAddons& installedAddons);

  // Builds all screens and hands their controllers to the window manager.
  void BuildAll(WindowsManager& windows);

 private:
  struct Screen {
    Platform::SceneObject* object;
    Platform::UI::RectTransform* body;  // the part that slides in
    Platform::UI::Image* backdrop;      // popups only
  };

  Screen NewScreen(const std::string& name, bool withBanner, bool popup = false);
  template <class View>
  View& AddView(Screen& screen, bool withBanner);
  void Animate(UI::BaseScreenView& view, Screen& screen, bool popup);
  void Header(Screen& screen, UI::BaseScreenViewWithHeader& view, const std::string& titlePhrase,
              Platform::UI::Button** closeButton);
  Platform::UI::RectTransform& PopupPanel(Screen& screen, float height);
  // The round back arrow at the left of a bar: every screen's way back looks the same.
  Platform::UI::Button& BackButton(Platform::UI::RectTransform& bar, const std::string& name);
  // A top bar with a back button and a centred title, for the screens without a language
  // selector.
  Platform::UI::Button& BackBar(Platform::SceneObject& screen, const std::string& titlePhrase,
                                LocalizedRichText** title = nullptr);
  void LinkTable(Platform::UI::RichTextLabel& label);
  // Gives the captions of buttons side by side one size (SameSizeFitter).
  void SameSize(std::initializer_list<Platform::UI::Button*> buttons);
  // A red disc with an exclamation mark, the mark of an add-on not installed.
  void FailureMark(Platform::UI::RectTransform& where);
  // The calm panel behind long text.
  void Backing(Platform::UI::RectTransform& where);

  void BuildLoading();
  void BuildConsent(WindowsManager& windows);
  void BuildMainMenu(WindowsManager& windows);
  void BuildCatalogue(WindowsManager& windows);
  void BuildDescription(WindowsManager& windows, int id);
  void BuildWatchAd(WindowsManager& windows);
  void BuildInstall(WindowsManager& windows);
  void BuildInstallResult(WindowsManager& windows);
  void BuildAddonFile(WindowsManager& windows);
  void BuildSaving(WindowsManager& windows);
  void BuildHelp(WindowsManager& windows);
  void BuildPrivacy(WindowsManager& windows);
  void BuildWorldChoice(WindowsManager& windows);
  void BuildMessage(WindowsManager& windows);
  void BuildSavingResult();
  void BuildNativeAdPanel(Platform::SceneObject& parent, float y);

  Platform::Scene& scene_;
  const SceneSettings& settings_;
  Platform::SceneObject& root_;
  Core::InstalledAddons& installedAddons_;
  UiKit kit_;
};

}  // namespace LoomwingMods::SceneSetup
