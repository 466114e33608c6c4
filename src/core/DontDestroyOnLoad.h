#pragma once
// Marks its own scene object to survive scene loads.
#include "platform/scene/Component.h"

class DontDestroyOnLoad : public Platform::Component {
 protected:
  void OnCreate() override { Object().MarkSurvivesSceneLoads(); }
};
