#pragma once
// The real app's scene in virtual time half a second into a later start (no consent page in the
// way), with the real installer plugin, empty data and game folders, and its window manager at
// hand.
#include "app/AppInScene.h"
#include "ui/windows/WindowsManager.h"

class LaterStartScene : public Testing::AppInScene {
 protected:
  void SetUp() override {
    MinecraftPlugin::ResetForTests();
    StartApp(false, {}, 0.5);
    windows = session->Scene().FindComponent<LoomwingMods::WindowsManager>();
  }
  // A scene object by its name anywhere in the scene.
  bool Active(const char* name) { return session->Scene().FindObject(name)->ActiveInHierarchy(); }

  LoomwingMods::WindowsManager* windows = nullptr;
};
