#pragma once
// Why an install or a change to the game folder did not happen: a stable reason code, its named
// parameters, and the installer's English message, which says more. Screens say the code in
// the player's language (RefusalText) and show the message only behind "Details".
//
// The installer plugin names its reasons itself (plugin/README.md, "Refusals"; its table is
// PluginMinecraft.Reasons()). The app's own reasons, for failures before or around the plugin,
// are the table below. Adding a reason is one line in one of the two tables and a phrase
// "refusal_" + code in every language.
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Platform::Json {
class Value;
}

namespace LoomwingMods::Install {

struct Refusal {
  // The app's own reasons and their parameters.
  struct Reason {
    std::string_view code;
    std::array<std::string_view, 2> params;
  };
  static constexpr std::array<Reason, 10> kAppReasons{{
      {"game_missing", {"path"}},      // the game's folder is not there (checked before the plugin is asked)
      {"staging_failed", {}},          // the packaged add-on could not be copied out for installing
      {"installer_unavailable", {}},   // the plugin cannot be reached (it refused our callbacks, its VM failed)
      {"no_java_runtime", {"package"}},  // no Java runtime on this device for the plugin to run in
      {"installer_failed", {}},        // the plugin failed or gave an answer that is none
      {"opener_failed", {}},           // the system opener could not open the add-on file with the game
      {"no_launcher", {}},             // no application but this one opens add-on files: no game launcher
      {"pack_not_installed", {"name", "file"}},  // enable FILE: a pack of the file is not installed yet
      {"no_world_packs", {}},          // enable or disable FILE: the file holds no pack a world turns on
      {"unknown", {}},                 // a failure that names no reason
  }};
  static constexpr const char* kUnknown = "unknown";

  std::string code = kUnknown;
  std::map<std::string, std::string> params;
  // The installer's own words, in English: for "Details" and the log.
  std::string message;

  static Refusal Of(std::string code, std::string message, std::map<std::string, std::string> params = {});
  // onError's text: the plugin's report ({"code", "params", "message"}); any other text is a
  // message that names no reason.
  static Refusal FromReport(std::string_view text);
  // A refused answer of the plugin ("reason" beside "code" and "params").
  static Refusal FromAnswer(const Platform::Json::Value& answer);
  // The report form, for failures of the app's own that travel the plugin's way.
  std::string ToReport() const;
};

}  // namespace LoomwingMods::Install
