#pragma once
// The real app's scene in virtual time on a later start (no consent page in the way), with the
// real installer plugin, empty data and game folders, and its window manager at hand.
#include <gtest/gtest.h>

#include <memory>

#include "install/MinecraftPlugin.h"
#include "main/AppSession.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/FrameRunner.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"
#include "ui/windows/WindowsManager.h"

class LaterStartScene : public ::testing::Test {
 protected:
  void SetUp() override {
    MinecraftPlugin::ResetForTests();
    Platform::PreferenceStore::ResetInstanceForTests();
    session = std::make_unique<LoomwingMods::App::AppSession>(
        LoomwingMods::App::SessionOptions{LW_ASSETS_DIR, data.Path(), game.Path()});
    auto& scene = session->CreateScene(clock);
    session->StartAds(std::make_unique<Platform::Ads::ScriptedPresenter>(scene));
    session->BuildContent();
    Platform::PreferenceStore::Instance().SetString("IsAdmobNpa", "1");
    Platform::PreferenceStore::Instance().SetString("IsUnityAdsConsent", "false");
    runner = std::make_unique<Platform::FrameRunner>(scene, clock);
    runner->RunFor(0.5);
    windows = scene.FindComponent<LoomwingMods::WindowsManager>();
  }
  void TearDown() override {
    runner.reset();
    session->End();
    session.reset();
    MinecraftPlugin::ResetForTests();  // a later test's scene makes its own bridge
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }
  bool Active(const char* name) { return session->Scene().FindObject(name)->ActiveInHierarchy(); }

  // Every run of the app logs the ad unit record it uses.
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
  Testing::TempFolder data, game;
  Platform::VirtualClock clock;
  std::unique_ptr<LoomwingMods::App::AppSession> session;
  std::unique_ptr<Platform::FrameRunner> runner;
  LoomwingMods::WindowsManager* windows = nullptr;
};
