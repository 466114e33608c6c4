#include "scene/Bootstrapper.h"

#include <memory>

#include "ads/AdsManager.h"
#include "core/SoundsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "platform/scene/Scene.h"
#include "ui/framework/TweenController.h"
#include "ui/framework/UIPageController.h"
#include "ui/windows/WindowsManager.h"

namespace LoomwingMods {

void Bootstrapper::ConfigureServices() {
  using namespace Locator::Interfaces;
  auto& registry = Packages::ServiceLocator::ServiceLocatorManager::Instance();
  Platform::Scene* scene = Platform::Scene::Current();
  registry.Register<IWindowsManager>(scene ? scene->FindComponent<WindowsManager>() : nullptr);
  registry.Register<ISoundsManager>(scene ? scene->FindComponent<SoundsManager>() : nullptr);
  registry.Register<IAdsManager>(scene ? scene->FindComponent<Ads::AdsManager>() : nullptr);
  registry.Register<ITweenController>(scene ? scene->FindComponent<TweenController>() : nullptr);
  registry.Register<IUIPageController>(std::make_shared<UI::UIPageController>(256));
}

}  // namespace LoomwingMods
