#include "install/AddonCheckReport.h"

#include "platform/json/Json.h"

namespace LoomwingMods::Install {

std::optional<AddonCheckReport> AddonCheckReport::FromJson(std::string_view json) {
  const auto document = Platform::Json::Document::Parse(json);
  if (!document || !document->Root().IsObject()) return std::nullopt;
  const auto root = document->Root();
  AddonCheckReport report;
  const std::string outcome = root["outcome"].String();
  if (outcome == "checked") {
    report.outcome = Outcome::Checked;
  } else if (outcome == "refused") {
    report.outcome = Outcome::Refused;
    report.refusal = Refusal::FromAnswer(root);
  } else {
    return std::nullopt;
  }
  const auto facts = root["facts"];
  report.factsSource = facts["source"].String();
  report.factsVersion = facts["version"].String();
  report.factsFolder = facts["folder"].String();
  const auto findings = root["findings"];
  for (std::size_t i = 0; i < findings.Size(); ++i) {
    report.findings.push_back(AddonCheckFinding{findings.At(i)["file"].String(), findings.At(i)["message"].String()});
  }
  return report;
}

AddonCheckReport AddonCheckReport::Refused(Refusal refusal) {
  AddonCheckReport report;
  report.outcome = Outcome::Refused;
  report.refusal = std::move(refusal);
  return report;
}

}  // namespace LoomwingMods::Install
