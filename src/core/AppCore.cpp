#include "core/AppCore.h"

#include <stdexcept>

#include "core/SoundsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "platform/prefs/PreferenceStore.h"

namespace LoomwingMods::Core {

using Packages::ServiceLocator::ServiceLocatorManager;

const AppCore::ModDescription& AppCore::GetModDescription(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= modDescriptions.size()) {
    throw std::out_of_range("AppCore: no catalogue entry with id " + std::to_string(id));
  }
  return modDescriptions[static_cast<std::size_t>(id)];
}

void AppCore::OnCreate() {
  SingletonBase<AppCore>::OnCreate();
  // Also in a duplicate that has just been scheduled for destruction.
  auto& prefs = Platform::PreferenceStore::Instance();
  if (prefs.HasKey(SoundsManager::kSoundKey)) {
    SoundsManager::SetIsSoundOn(prefs.GetInt(SoundsManager::kSoundKey) == 1);
  } else {
    SoundsManager::SetIsSoundOn(true);
  }
}

void AppCore::OnStart() { StartTask(StartRoutine()); }

Platform::FrameTask AppCore::StartRoutine() {
  windowsManager = ServiceLocatorManager::Instance().Resolve<Locator::Interfaces::IWindowsManager>();
  co_await Platform::WaitSeconds{0.5f};
}

void AppCore::SavingSucceful() { windowsManager->HideSavingPopup(); }

void AppCore::SavingUnssucceful(const std::string&) { windowsManager->HideSavingPopup(); }

}  // namespace LoomwingMods::Core
