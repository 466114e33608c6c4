#include "install/PluginGameFolder.h"

#include <exception>
#include <functional>

#include "install/PluginNames.h"
#include "platform/java/Java.h"

namespace {

// The plugin takes lists as one text, a name a line.
std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + "\n";
  return text;
}

GameFolderAnswer Ask(const std::function<std::string()>& call) {
  try {
    if (auto answer = GameFolderAnswer::FromJson(call())) return *answer;
    return GameFolderAnswer::Refusal("the add-on installer gave an answer that is not one");
  } catch (const std::exception& error) {
    return GameFolderAnswer::Refusal(std::string("the add-on installer failed (") + error.what() + ")");
  } catch (...) {
    return GameFolderAnswer::Refusal("the add-on installer failed");
  }
}

using Platform::Java::CallStaticString;
using LoomwingMods::Install::kPluginClass;

}  // namespace

GameFolderAnswer ListPacksWithPlugin() {
  return Ask([] { return CallStaticString(kPluginClass, "ListPacks"); });
}

GameFolderAnswer ListWorldsWithPlugin() {
  return Ask([] { return CallStaticString(kPluginClass, "ListWorlds"); });
}

GameFolderAnswer EnablePacksWithPlugin(const std::string& world, const std::vector<std::string>& packs, bool force) {
  return Ask([&] { return CallStaticString(kPluginClass, "EnablePacks", world, Lines(packs), force); });
}

GameFolderAnswer DisablePacksWithPlugin(const std::string& world, const std::vector<std::string>& packs, bool force) {
  return Ask([&] { return CallStaticString(kPluginClass, "DisablePacks", world, Lines(packs), force); });
}

GameFolderAnswer RemovePacksWithPlugin(const std::vector<std::string>& packs, bool alsoFromWorlds, bool force) {
  return Ask([&] { return CallStaticString(kPluginClass, "RemovePacks", Lines(packs), alsoFromWorlds, force); });
}

GameFolderAnswer HistoryWithPlugin() {
  return Ask([] { return CallStaticString(kPluginClass, "History"); });
}

GameFolderAnswer UndoWithPlugin(const std::string& id, bool force) {
  return Ask([&] { return CallStaticString(kPluginClass, "Undo", id, force); });
}
