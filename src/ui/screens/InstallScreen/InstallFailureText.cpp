#include "ui/screens/InstallScreen/InstallFailureText.h"

#include <array>
#include <utility>

#include "platform/services/FileHandlerChooser.h"

namespace LoomwingMods::UI::InstallScreen {
namespace {

using Kind = std::pair<std::string_view, const char*>;

// The installer's messages by their opening words (see plugin/README.md); the first match wins.
constexpr std::array kKinds{
    Kind{"the game was not found", "install_error_game_missing"},
    Kind{"the game folder is busy", "install_error_busy"},
    Kind{"a newer version", "install_error_newer"},
    Kind{"damaged archive", "install_error_damaged"},
    Kind{"broken archive", "install_error_damaged"},
    Kind{"broken manifest.json", "install_error_damaged"},
    Kind{"unsafe archive", "install_error_unsafe"},
    Kind{"archive too large", "install_error_unsafe"},
    Kind{"archive nested too deeply", "install_error_unsafe"},
    Kind{"not a Minecraft add-on", "install_error_not_addon"},
    Kind{"an add-on can hold at most one world", "install_error_not_addon"},
    Kind{"the add-on holds the pack", "install_error_not_addon"},
    Kind{"the add-on file does not exist", "install_error_file"},
    Kind{"the add-on path is not a file", "install_error_file"},
    Kind{"the add-on file cannot be read", "install_error_file"},
    Kind{"no add-on file was given", "install_error_file"},
    Kind{"cannot read the packaged add-on", "install_error_file"},
    Kind{"could not install the add-on", "install_error_write"},
    Kind{Platform::IFileHandlerChooser::kNotFoundPrefix, "install_error_no_launcher"},
    Kind{InstallFailureText::kOpenerPrefix, "install_error_opener"},
};

// Refusals told apart by words inside them, not by their opening words (which are the operation
// that failed); looked for first.
constexpr std::array kInnerKinds{
    Kind{" holds its lock in ", "install_error_other_user"},
    Kind{" belongs to another user ", "install_error_other_user"},
    Kind{" is a link to ", "install_error_link"},
    Kind{" is a link, which ", "install_error_link"},
};

constexpr const char* kUnknown = "install_error_unknown";

// "PATH does not exist" after the prefix: the folder the plugin looked in.
std::string GameFolderIn(std::string_view reason) {
  std::string_view rest = reason.substr(std::string_view(InstallFailureText::kGameMissingPrefix).size());
  constexpr std::string_view kTail = " does not exist";
  if (rest.ends_with(kTail)) rest.remove_suffix(kTail.size());
  return std::string(rest);
}

}  // namespace

InstallFailureText InstallFailureText::For(const InstallOutcome& outcome) {
  std::string_view reason = outcome.reason;
  for (auto [words, phrase] : kInnerKinds) {
    if (reason.find(words) != std::string_view::npos) return {phrase, {}};
  }
  for (auto [prefix, phrase] : kKinds) {
    if (!reason.starts_with(prefix)) continue;
    InstallFailureText text{phrase, {}};
    if (reason.starts_with(kGameMissingPrefix)) text.place = GameFolderIn(reason);
    return text;
  }
  // A way the app itself knows failed even without a message it recognises.
  if (outcome.way == InstallOutcome::Way::Automatic) return {"install_error_opener", {}};
  return {kUnknown, {}};
}

}  // namespace LoomwingMods::UI::InstallScreen
