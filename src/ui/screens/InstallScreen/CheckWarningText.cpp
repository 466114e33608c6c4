#include "ui/screens/InstallScreen/CheckWarningText.h"

#include "localization/PhraseText.h"
#include "localization/RefusalText.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::UI::InstallScreen {

std::string CheckWarningLine(const AddonCheckReport& report) {
  if (!report.FoundAnything()) return "";
  return PhraseText(kCheckWarningPhrase, {std::to_string(report.findings.size())});
}

std::string CheckDetailsText(const AddonCheckReport& report) {
  const std::string against = PhraseText(
      report.factsSource == "installed" ? kCheckAgainstInstalledPhrase : kCheckAgainstIndexPhrase, {report.factsVersion});
  std::string text = PhraseText(kCheckDetailsPhrase, {against});
  for (std::size_t i = 0; i < report.findings.size() && i < kCheckFindingsShown; ++i) {
    text += "\n\n<b>" + PlainForMarkup(report.findings[i].file) + "</b>\n" + PlainForMarkup(report.findings[i].message);
  }
  if (report.findings.size() > kCheckFindingsShown) {
    text += "\n\n" + PhraseText(kCheckMorePhrase, {std::to_string(report.findings.size() - kCheckFindingsShown)});
  }
  return text;
}

std::vector<std::string> CheckWarningPhrases() {
  return {kCheckWarningPhrase, kCheckDetailsPhrase, kCheckAgainstInstalledPhrase, kCheckAgainstIndexPhrase,
          kCheckMorePhrase};
}

}  // namespace LoomwingMods::UI::InstallScreen
