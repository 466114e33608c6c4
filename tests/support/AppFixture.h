#pragma once
// A scene plus fresh process-wide app state: an empty data folder with its preference store,
// a new service registry and a recording audio backend. Restart() simulates the next start
// of the program on the same data folder.
#include <memory>

#include "core/locator/ServiceLocatorManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

namespace Testing {

struct AppFixture : SceneFixture {
  TempFolder data;
  std::shared_ptr<Platform::Audio::RecordingAudioBackend> audio =
      std::make_shared<Platform::Audio::RecordingAudioBackend>();

  AppFixture() {
    Platform::DataFolder::SetOverride(data.Path());
    Platform::PreferenceStore::ResetInstanceForTests();
    Packages::ServiceLocator::ServiceLocatorManager::SetInstance(
        std::make_shared<Packages::ServiceLocator::ServiceLocatorManager>());
    Platform::Audio::SetBackend(audio);
  }

  ~AppFixture() {
    scene.reset();
    Platform::Audio::SetBackend(nullptr);
    Packages::ServiceLocator::ServiceLocatorManager::SetInstance(nullptr);
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }

  Platform::PreferenceStore& Prefs() { return Platform::PreferenceStore::Instance(); }

  // The orderly end of one run and the start of the next: the store is saved as on exit and
  // read again, and the registry starts empty.
  void Restart() {
    scene.reset();
    Platform::PreferenceStore::SaveOnExit();
    Platform::PreferenceStore::ResetInstanceForTests();
    Packages::ServiceLocator::ServiceLocatorManager::SetInstance(
        std::make_shared<Packages::ServiceLocator::ServiceLocatorManager>());
    NewScene();
  }
};

}  // namespace Testing
