// The game-folder half of MinecraftPlugin: what is installed, the worlds, and changes to them,
// each asked of the plugin off the main thread and answered on it.
#include "install/MinecraftPlugin.h"
#include "install/PluginGameFolder.h"

using namespace LoomwingMods::Install;

// Each is asked once the bridge is connected (which starts the Java VM off the main thread when
// it does not run yet).
void MinecraftPlugin::ListPacks(GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>([] { return ListPacksWithPlugin(); }, std::move(onAnswer));
  });
}

void MinecraftPlugin::ListWorlds(GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>([] { return ListWorldsWithPlugin(); }, std::move(onAnswer));
  });
}

void MinecraftPlugin::EnablePacks(const std::string& world, std::vector<std::string> packs, GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), world, packs = std::move(packs), onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>([world, packs] { return EnablePacksWithPlugin(world, packs, false); },
                                          std::move(onAnswer));
  });
}

void MinecraftPlugin::DisablePacks(const std::string& world, std::vector<std::string> packs, bool force,
                                   GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), world, packs = std::move(packs), force, onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>([world, packs, force] { return DisablePacksWithPlugin(world, packs, force); },
                                          std::move(onAnswer));
  });
}

void MinecraftPlugin::RemovePacks(std::vector<std::string> packs, bool alsoFromWorlds, bool force,
                                  GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), packs = std::move(packs), alsoFromWorlds, force, onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>(
        [packs, alsoFromWorlds, force] { return RemovePacksWithPlugin(packs, alsoFromWorlds, force); },
        std::move(onAnswer));
  });
}

void MinecraftPlugin::History(GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>([] { return HistoryWithPlugin(); }, std::move(onAnswer));
  });
}

void MinecraftPlugin::Undo(const std::string& id, bool force, GameFolderReply onAnswer) {
  WhenConnected([self = Platform::Ref<MinecraftPlugin>(this), id, force, onAnswer = std::move(onAnswer)]() mutable {
    if (self) self->questions.Ask<GameFolderAnswer>([id, force] { return UndoWithPlugin(id, force); }, std::move(onAnswer));
  });
}
