#include "install/InspectCommand.h"

#include <filesystem>

#include "install/MinecraftPlugin.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"
#include "platform/json/Json.h"

namespace {

namespace fs = std::filesystem;

// The plugin's plan of importing `file` as JSON (see the plugin's InspectMod).
std::string AskThePlugin(const fs::path& file, const CommandInput& input) {
  using namespace Platform::Java;
  InstallerConfig config = MinecraftPlugin::Configuration();
  config.settings[InstallerConfig::kGameDirSetting] = input.gameFolder.string();
  MinecraftPlugin::Configure(config);
  JavaObject activity = Activity::Current();
  JavaObject plugin = JavaObject::New(LoomwingMods::Install::kPluginClass);
  CallStaticVoid(plugin, "Init", activity);
  activity.Reset();
  Activity::Release();
  return CallStaticString(plugin, "InspectMod", file.string(), file.stem().string());
}

void PrintPiece(const Platform::Json::Value& piece, std::ostream& out) {
  const std::string action = piece["action"].String();
  const std::string version = piece["version"].String();
  out << "  " << (action == "add" ? "add      " : action == "replace" ? "replace  " : "installed") << " "
      << piece["kind"].String() << " \"" << piece["name"].String() << "\"" << (version.empty() ? "" : " " + version);
  if (action == "replace") out << " (installed: " << piece["installedVersion"].String() << ")";
  out << " -> " << piece["folder"].String() << "\n";
}

}  // namespace

int RunInspectCommand(const CommandInput& input) {
  const fs::path file = fs::absolute(input.operands.at(0)).lexically_normal();
  const std::string name = file.filename().string();
  std::string answer;
  try {
    answer = AskThePlugin(file, input);
  } catch (const std::exception& error) {
    input.err << "Cannot tell: " << name << ": the add-on installer could not answer (" << error.what() << ")\n";
    return 1;
  }
  auto plan = Platform::Json::Document::Parse(answer);
  const auto root = plan ? plan->Root() : Platform::Json::Value();
  const std::string outcome = root["outcome"].String();
  if (outcome != "install" && outcome != "installed") {
    const std::string reason = outcome == "refused" ? root["reason"].String() : "the add-on installer's answer is not a plan";
    input.err << "Would not install: " << name << ": " << reason << "\n";
    return 1;
  }
  input.out << (outcome == "install" ? "Importing " + name + " into " : name + " is already installed in ")
            << input.gameFolder.string() << (outcome == "install" ? " would:\n" : ":\n");
  const auto pieces = root["pieces"];
  for (std::size_t i = 0; i < pieces.Size(); ++i) PrintPiece(pieces.At(i), input.out);
  return 0;
}
