// The game-folder half of MinecraftPlugin: what is installed, the worlds, and changes to them,
// each asked of the plugin off the main thread and answered on it.
#include <memory>
#include <thread>

#include "install/MinecraftPlugin.h"
#include "install/PluginGameFolder.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace {

// The plugin reads and writes the game folder: never on the main thread.
void AnswerOffMainThread(std::function<GameFolderAnswer()> ask, MinecraftPlugin::GameFolderReply onAnswer) {
  std::thread([ask = std::move(ask), onAnswer = std::move(onAnswer)]() mutable {
    auto answer = std::make_shared<const GameFolderAnswer>(ask());
    Platform::MainThreadDispatcher::Post([answer, onAnswer = std::move(onAnswer)] {
      if (onAnswer) onAnswer(*answer);
    });
  }).detach();
}

}  // namespace

void MinecraftPlugin::ListPacks(GameFolderReply onAnswer) {
  AnswerOffMainThread([] { return ListPacksWithPlugin(); }, std::move(onAnswer));
}

void MinecraftPlugin::ListWorlds(GameFolderReply onAnswer) {
  AnswerOffMainThread([] { return ListWorldsWithPlugin(); }, std::move(onAnswer));
}

void MinecraftPlugin::EnablePacks(const std::string& world, std::vector<std::string> packs, GameFolderReply onAnswer) {
  AnswerOffMainThread([world, packs = std::move(packs)] { return EnablePacksWithPlugin(world, packs); },
                      std::move(onAnswer));
}

void MinecraftPlugin::DisablePacks(const std::string& world, std::vector<std::string> uuids, GameFolderReply onAnswer) {
  AnswerOffMainThread([world, uuids = std::move(uuids)] { return DisablePacksWithPlugin(world, uuids); },
                      std::move(onAnswer));
}

void MinecraftPlugin::RemovePacks(std::vector<std::string> packs, bool alsoFromWorlds, GameFolderReply onAnswer) {
  AnswerOffMainThread([packs = std::move(packs), alsoFromWorlds] { return RemovePacksWithPlugin(packs, alsoFromWorlds); },
                      std::move(onAnswer));
}
