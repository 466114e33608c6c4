#pragma once
// A scene on a virtual clock with both ad networks simulated and a scripted stand-in user, and
// a journal that handlers on any thread can write to.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdSimulator.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/ads/primary/MobileAds.h"
#include "platform/ads/primary/Script.h"
#include "platform/scene/MainThread.h"
#include "support/SceneFixture.h"

namespace Testing {

// What happened, in order, and on which thread.
class Journal {
 public:
  struct Entry {
    std::string what;
    bool onMainThread;
    std::thread::id thread;
  };

  void Add(std::string what) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{std::move(what), Platform::MainThread::IsCurrent(), std::this_thread::get_id()});
  }
  std::vector<std::string> Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (auto& entry : entries_) texts.push_back(entry.what);
    return texts;
  }
  std::vector<Entry> Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  bool Contains(const std::string& what) const {
    for (auto& text : Texts()) {
      if (text == what) return true;
    }
    return false;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

struct AdsFixture : SceneFixture {
  explicit AdsFixture(Platform::Ads::BehaviourProfile profile = Platform::Ads::BehaviourProfile::Default())
      : simulator(std::make_unique<Platform::Ads::AdSimulator>(*scene, presenter, std::move(profile))) {}

  // Starts the primary network and runs the frame in which it completes.
  void InitializePrimary() {
    Platform::Ads::Primary::Script::NextInitialization(0.0);
    Platform::Ads::Primary::MobileAds::Initialize([](Platform::Ads::Primary::InitializationStatus) {});
    runner.Step();
  }

  Platform::Ads::ScriptedPresenter presenter{*scene};
  std::unique_ptr<Platform::Ads::AdSimulator> simulator;
};

}  // namespace Testing
