#pragma once
// The application core: the add-on catalogue, the restored sound switch, two class-wide flags
// the ads manager reads, and the receiver of the installer plugin's reports.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"

namespace LoomwingMods::Core {

class InstalledAddons;

class AppCore : public SingletonBase<AppCore> {
 public:
  // One catalogue entry; its index in the catalogue is the add-on id.
  struct ModDescription {
    std::string modSaveName;
    std::string modFileName;
  };

  // Scene settings: the catalogue, and what the game folder holds of it (asked again after
  // each install).
  std::vector<ModDescription> modDescriptions;
  Platform::Ref<InstalledAddons> installedAddons;

  // No operation sets this, so it reads false throughout.
  static inline bool IsInternetConnected = false;
  // Cleared by the ads manager once its first-run wait is over.
  static inline bool IsFirstAdRun = true;

  // Throws std::out_of_range for an id outside the catalogue.
  const ModDescription& GetModDescription(int id) const;
  void SavingSucceful();
  void SavingUnssucceful(const std::string& error);
  void SavingProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal);
  // Makes this core the receiver of the plugin's reports again (after a screen that took them).
  void RegisterWithPlugin();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Platform::FrameTask StartRoutine();

  Locator::Interfaces::IWindowsManager* windowsManager = nullptr;
};

}  // namespace LoomwingMods::Core
