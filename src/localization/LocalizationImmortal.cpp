#include "localization/LocalizationImmortal.h"

void LocalizationImmortal::OnCreate() {
  if (ll) {
    Object().Destroy();
    return;
  }
  ll = this;
  Object().MarkSurvivesSceneLoads();
}
