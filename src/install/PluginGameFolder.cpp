#include "install/PluginGameFolder.h"

#include <exception>
#include <functional>

#include "install/InstallerUnreachable.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"

namespace LoomwingMods::Install {

namespace {

// The plugin takes lists as one text, a name a line.
std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + "\n";
  return text;
}

// The plugin could not be asked, or gave no answer: the device may lack the Java it runs in.
Refusal Failed(std::string message) {
  return InstallerUnreachable("installer_failed", std::move(message));
}

GameFolderAnswer Ask(const std::function<std::string()>& call) {
  try {
    if (auto answer = GameFolderAnswer::FromJson(call())) return *answer;
    return GameFolderAnswer::Refused(Failed("the add-on installer gave an answer that is not one"));
  } catch (const std::exception& error) {
    return GameFolderAnswer::Refused(Failed(std::string("the add-on installer failed (") + error.what() + ")"));
  } catch (...) {
    return GameFolderAnswer::Refused(Failed("the add-on installer failed"));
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

}  // namespace LoomwingMods::Install
