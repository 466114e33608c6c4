#pragma once
// App state plus a root canvas on the default test phone, the services screens resolve
// (tween controller, page stack of 256, a fake ads manager, a recording sound manager, a
// recording window manager that a test may replace by its own),
// and helpers that build screen objects (object + canvas group + page).
#include <memory>
#include <string>

#include "core/SoundsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UIObject.h"
#include "support/AppFixture.h"
#include "support/FakeAdsManager.h"
#include "support/FakeWindowsManager.h"
#include "ui/framework/TweenController.h"
#include "ui/framework/UIPage.h"
#include "ui/framework/UIPageController.h"

namespace Testing {

struct ScreenFixture : AppFixture {
  Platform::UI::Canvas* canvas = nullptr;
  std::shared_ptr<FakeAdsManager> ads = std::make_shared<FakeAdsManager>();
  std::shared_ptr<FakeWindowsManager> windowsManager = std::make_shared<FakeWindowsManager>();
  LoomwingMods::TweenController* tweens = nullptr;
  LoomwingMods::SoundsManager* sounds = nullptr;
  std::shared_ptr<LoomwingMods::UI::UIPageController> pages;

  ScreenFixture() {
    Platform::UI::Screen::Reset();
    Platform::UI::TextMeasurer::ResetToDefault();
    BuildServices();
  }
  ~ScreenFixture() { Platform::UI::Screen::Reset(); }

  // The services every screen resolves in its start hook, registered as the composition root
  // would. A new scene (Restart) needs them again.
  void BuildServices() {
    auto& root = Platform::UI::CreateUIObject(*scene, "Canvas");
    canvas = &root.Object().AddComponent<Platform::UI::Canvas>();
    tweens = &scene->CreateObject("TweenController").AddComponent<LoomwingMods::TweenController>();
    auto& soundObject = scene->CreateObject("Sounds");
    soundObject.AddComponent<Platform::Audio::AudioSource>();
    sounds = &soundObject.AddComponent<LoomwingMods::SoundsManager>();
    sounds->clickClip = std::make_shared<Platform::Audio::AudioClip>("sounds/click.wav");
    LoomwingMods::SoundsManager::SetIsSoundOn(true);
    pages = std::make_shared<LoomwingMods::UI::UIPageController>(256);
    auto& registry = Packages::ServiceLocator::ServiceLocatorManager::Instance();
    using namespace LoomwingMods::Locator::Interfaces;
    registry.Register<ITweenController>(tweens);
    registry.Register<ISoundsManager>(sounds);
    registry.Register<IAdsManager>(ads);
    registry.Register<IWindowsManager>(windowsManager);
    registry.Register<IUIPageController>(pages);
  }

  int Clicks() const { return static_cast<int>(audio->Played().size()); }

  // A full-screen UI object under the canvas (or `parent`).
  Platform::UI::RectTransform& UIObject(const std::string& name, Platform::SceneObject* parent = nullptr) {
    auto& transform = Platform::UI::CreateUIObject(*scene, name, parent ? parent : &canvas->Object());
    transform.Stretch();
    return transform;
  }

  // A screen object: UI object + canvas group + page.
  Platform::SceneObject& ScreenObject(const std::string& name, bool deactivateIsStart = true) {
    auto& object = UIObject(name).Object();
    object.AddComponent<Platform::UI::CanvasGroup>();
    object.AddComponent<LoomwingMods::UI::UIPage>().deactivateIsStart = deactivateIsStart;
    return object;
  }

  // A button of `size` at the bottom-left `position` of `parent`.
  template <class Widget>
  Widget& AddWidget(const std::string& name, Platform::SceneObject& parent, Platform::UI::Vec2 position = {0, 0},
                    Platform::UI::Vec2 size = {200, 100}) {
    auto& transform = Platform::UI::CreateUIObject(*scene, name, &parent);
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition(position);
    transform.SetSizeDelta(size);
    return transform.Object().template AddComponent<Widget>();
  }

  void Tap(const Platform::Component& widget) {
    Platform::UI::TestInput::Tap(widget);
    runner.Step();
  }
};

}  // namespace Testing
