#include "platform/services/GameProcessProbe.h"

#include "platform/services/ProcGameProbe.h"

namespace Platform {
namespace {

std::shared_ptr<const IGameProcessProbe>& CurrentProbe() {
  static std::shared_ptr<const IGameProcessProbe> probe = std::make_shared<ProcGameProbe>();
  return probe;
}

}  // namespace

const IGameProcessProbe& GameProcesses::Current() { return *CurrentProbe(); }

void GameProcesses::Set(std::shared_ptr<const IGameProcessProbe> probe) {
  CurrentProbe() = probe ? std::move(probe) : std::make_shared<ProcGameProbe>();
}

}  // namespace Platform
