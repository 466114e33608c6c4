#include "install/CommandAnswer.h"

#include <exception>

#include "install/ImportPlan.h"
#include "install/PluginStart.h"

namespace LoomwingMods::Install::CommandAnswer {

int Print(const CommandInput& input, const GameFolderAnswer& answer, JsonOf json, const std::string& refusalLine) {
  if (input.json) input.out << json(answer, input.gameFolder.string()) << "\n";
  if (answer.outcome != GameFolderAnswer::Outcome::Refused) return 0;
  input.err << PrintableText(refusalLine) << "\n";
  return 1;
}

int WithPlugin(Action action, JsonOf json, const CommandInput& input) {
  try {
    StartPluginFor(input.gameFolder);
  } catch (const std::exception& error) {
    const auto refusal = GameFolderAnswer::Refused(Refusal::Of(
        "installer_unavailable", std::string("the add-on installer could not be started (") + error.what() + ")"));
    return Print(input, refusal, json, refusal.refusal.message);
  }
  return action(input);
}

std::string ForceHint(const GameFolderAnswer& answer, const char* doing) {
  return answer.Needed() ? std::string(" (--force ") + doing + " all the same)" : "";
}

}  // namespace LoomwingMods::Install::CommandAnswer
