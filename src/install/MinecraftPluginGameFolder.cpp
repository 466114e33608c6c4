// The game-folder half of MinecraftPlugin: what is installed, the worlds, and changes to them,
// each asked of the plugin off the main thread and answered on it.
#include "install/AnswerOffMainThread.h"
#include "install/MinecraftPlugin.h"
#include "install/PluginGameFolder.h"

void MinecraftPlugin::ListPacks(GameFolderReply onAnswer) {
  AnswerOffMainThread<GameFolderAnswer>([] { return ListPacksWithPlugin(); }, std::move(onAnswer));
}

void MinecraftPlugin::ListWorlds(GameFolderReply onAnswer) {
  AnswerOffMainThread<GameFolderAnswer>([] { return ListWorldsWithPlugin(); }, std::move(onAnswer));
}

void MinecraftPlugin::EnablePacks(const std::string& world, std::vector<std::string> packs, GameFolderReply onAnswer) {
  AnswerOffMainThread<GameFolderAnswer>([world, packs = std::move(packs)] { return EnablePacksWithPlugin(world, packs); },
                      std::move(onAnswer));
}

void MinecraftPlugin::DisablePacks(const std::string& world, std::vector<std::string> uuids, GameFolderReply onAnswer) {
  AnswerOffMainThread<GameFolderAnswer>([world, uuids = std::move(uuids)] { return DisablePacksWithPlugin(world, uuids); },
                      std::move(onAnswer));
}

void MinecraftPlugin::RemovePacks(std::vector<std::string> packs, bool alsoFromWorlds, GameFolderReply onAnswer) {
  AnswerOffMainThread<GameFolderAnswer>([packs = std::move(packs), alsoFromWorlds] { return RemovePacksWithPlugin(packs, alsoFromWorlds); },
                      std::move(onAnswer));
}
