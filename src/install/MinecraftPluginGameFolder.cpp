// The game-folder half of MinecraftPlugin: what is installed, the worlds, and changes to them,
// each asked of the plugin off the main thread and answered on it.
#include "install/AnswerOffMainThread.h"
#include "install/MinecraftPlugin.h"
#include "install/PluginGameFolder.h"

// Each is asked once the bridge is connected (which starts the Java VM off the main thread when
// it does not run yet).
void MinecraftPlugin::ListPacks(GameFolderReply onAnswer) {
  WhenConnected([onAnswer = std::move(onAnswer)]() mutable {
    AnswerOffMainThread<GameFolderAnswer>([] { return ListPacksWithPlugin(); }, std::move(onAnswer));
  });
}

void MinecraftPlugin::ListWorlds(GameFolderReply onAnswer) {
  WhenConnected([onAnswer = std::move(onAnswer)]() mutable {
    AnswerOffMainThread<GameFolderAnswer>([] { return ListWorldsWithPlugin(); }, std::move(onAnswer));
  });
}

void MinecraftPlugin::EnablePacks(const std::string& world, std::vector<std::string> packs, GameFolderReply onAnswer) {
  WhenConnected([world, packs = std::move(packs), onAnswer = std::move(onAnswer)]() mutable {
    AnswerOffMainThread<GameFolderAnswer>([world, packs] { return EnablePacksWithPlugin(world, packs); },
                                          std::move(onAnswer));
  });
}

void MinecraftPlugin::DisablePacks(const std::string& world, std::vector<std::string> uuids, GameFolderReply onAnswer) {
  WhenConnected([world, uuids = std::move(uuids), onAnswer = std::move(onAnswer)]() mutable {
    AnswerOffMainThread<GameFolderAnswer>([world, uuids] { return DisablePacksWithPlugin(world, uuids); },
                                          std::move(onAnswer));
  });
}

void MinecraftPlugin::RemovePacks(std::vector<std::string> packs, bool alsoFromWorlds, GameFolderReply onAnswer) {
  WhenConnected([packs = std::move(packs), alsoFromWorlds, onAnswer = std::move(onAnswer)]() mutable {
    AnswerOffMainThread<GameFolderAnswer>([packs, alsoFromWorlds] { return RemovePacksWithPlugin(packs, alsoFromWorlds); },
                                          std::move(onAnswer));
  });
}
