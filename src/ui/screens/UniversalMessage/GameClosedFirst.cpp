#include "ui/screens/UniversalMessage/GameClosedFirst.h"

#include <memory>
#include <string>

#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/services/GameProcessProbe.h"

namespace LoomwingMods::UI::UniversalMessage {

void GameClosedFirst::Then(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows,
                           std::function<void()> change) {
  const auto folder = MinecraftPlugin::GameFolder();
  const auto game = Platform::GameProcesses::Current().RunningOn(folder);
  if (!game) {
    change();
    return;
  }
  Platform::Log::Info("The game is running on " + folder.string() + " (" + game->program + ", process " +
                      std::to_string(game->pid) + "): asking the player to close it first");
  Platform::Ref<Platform::Component> owner(&screen);
  auto* navigation = &windows;
  windows.ShowUniversalQuestion(PhraseText(kRunningPhrase), kRetryPhrase, [owner, navigation, change] {
    if (owner) Then(*owner.Get(), *navigation, change);
  });
}

}  // namespace LoomwingMods::UI::UniversalMessage
