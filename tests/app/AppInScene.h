#pragma once
// The real app (scene, content, simulated ad networks shown by a scripted presenter, the real
// installer plugin) in virtual time, with helpers that find, tap and wait as a user would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "install/MinecraftPlugin.h"
#include "main/AppSession.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/FrameRunner.h"
#include "platform/services/SystemOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace Testing {

class AppInScene : public ::testing::Test {
 public:
  void TearDown() override {
    runner.reset();
    if (session) session->End();
    session.reset();
    MinecraftPlugin::ResetForTests();
    Platform::SystemOpener::Set(nullptr);
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }

  // The app up to its first `seconds`: a later start (consent given) unless `firstRun`.
  void StartApp(bool firstRun = false, std::filesystem::path gameFolder = {}, double seconds = 1.0) {
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::SystemOpener::Set(opener);
    if (gameFolder.empty()) gameFolder = game.Path();
    session = std::make_unique<LoomwingMods::App::AppSession>(
        LoomwingMods::App::SessionOptions{LW_ASSETS_DIR, data.Path(), gameFolder});
    auto& scene = session->CreateScene(clock);
    auto scripted = std::make_unique<Platform::Ads::ScriptedPresenter>(scene);
    presenter = scripted.get();
    session->StartAds(std::move(scripted));
    session->BuildContent();
    if (!firstRun) {
      Platform::PreferenceStore::Instance().SetString("IsAdmobNpa", "1");
      Platform::PreferenceStore::Instance().SetString("IsUnityAdsConsent", "false");
    }
    runner = std::make_unique<Platform::FrameRunner>(scene, clock);
    runner->RunFor(seconds);
  }
  // A later start up to the main menu, through the loading screen's start button.
  void StartAtTheMainMenu() {
    StartApp();
    WaitFor([&] { return Active("Loading/Start"); });
    Tap("Loading/Start");
  }

  // An object by its path of names from a screen ("Install/Header/Back"), or none.
  Platform::SceneObject* Find(const std::string& path) const {
    Platform::SceneObject* object = nullptr;
    std::size_t start = 0;
    while (true) {
      std::size_t slash = path.find('/', start);
      std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      object = object ? object->FindInTree(part) : session->Scene().FindObject("SafeArea")->FindChild(part);
      if (!object || slash == std::string::npos) return object;
      start = slash + 1;
    }
  }
  bool Active(const std::string& path) const {
    auto* object = Find(path);
    return object && object->ActiveInHierarchy();
  }
  // The text of the label at `path`.
  std::string Text(const std::string& path) const {
    auto* object = Find(path);
    auto* label = object ? object->GetComponent<Platform::UI::RichTextLabel>() : nullptr;
    if (!label) throw std::runtime_error("no label at " + path);
    return label->Text();
  }

  // Runs frames until `done`, allowing real time for the installer plugin's own thread.
  void WaitFor(const std::function<bool()>& done, double virtualSeconds = 30.0) {
    auto realDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    double end = clock.Now() + virtualSeconds;
    while (!done()) {
      ASSERT_FALSE(clock.Now() >= end && std::chrono::steady_clock::now() > realDeadline) << "timed out";
      runner->RunFrames(1);
    }
  }
  void Tap(const std::string& path) {
    auto* object = Find(path);
    ASSERT_TRUE(object && object->ActiveInHierarchy()) << path << " is not on screen";
    Platform::UI::TestInput::Tap(*object->GetComponent<Platform::UI::Button>());
    runner->RunFrames(2);
  }

  // Every start logs the ad unit key record in use at warning level (the key component's line).
  ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
  TempFolder data, game;
  Platform::VirtualClock clock;
  std::shared_ptr<Platform::RecordingOpener> opener = std::make_shared<Platform::RecordingOpener>();
  std::unique_ptr<LoomwingMods::App::AppSession> session;
  std::unique_ptr<Platform::FrameRunner> runner;
  Platform::Ads::ScriptedPresenter* presenter = nullptr;
};

}  // namespace Testing
