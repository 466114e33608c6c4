/*
 * Keeps the state of one simulated network and declares the calls that change it. The app's calls
 * name a placement by its text id, and placements_ holds how far each id has got. Tests work from
 * two sides: the Script calls queue outcomes ahead of time, with loads and shows queued by ad
 * kind, not by placement id, and the record getters hand back what the app asked for. The banner
 * has one set of fields of its own, so there is room for a single banner at a time.
 */
#pragma once
// The simulated secondary network behind Advertisement and Banner: start-up, placement loads
// and shows, the banner, and the metadata handed over. Its SDK is called on the main thread and
// answers there too: every listener call and callback is posted to the main-thread dispatcher
// and so runs on a coming frame. Timed outcomes wait in jobs for the scene's clock.
// A placement whose id contains "rewarded" (any case) is a rewarded placement; others are
// interstitial placements; the banner has its own calls.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdKind.h"
#include "platform/ads/Outcome.h"
#include "platform/ads/detail/ProfileDraws.h"
#include "platform/ads/detail/ScriptQueue.h"
#include "platform/ads/secondary/BannerPosition.h"
#include "platform/ads/secondary/IInitializationListener.h"
#include "platform/ads/secondary/ILoadListener.h"
#include "platform/ads/secondary/IShowListener.h"
#include "platform/ads/secondary/LoadError.h"
#include "platform/ads/secondary/MetaData.h"
#include "platform/ads/secondary/ShowScript.h"

namespace Platform::Ads::Detail {

class AdEngine;

class SecondaryNetwork {
 public:
  // With no field changed, a plan means a start that succeeds with no added latency.
  struct InitPlan {
    bool succeeds = true;
    double latencySeconds = 0.0;
  };
  // The default plan is a fill with zero latency and no error. error is optional so that a plan
  // can leave the choice of code open instead of naming one.
  struct LoadPlan {
    Outcome outcome = Outcome::Fill;
    double latencySeconds = 0.0;
    std::optional<Secondary::LoadError> error;
    std::string message;
  };
  struct Start {
    std::string gameId;
    bool testMode;
  };

  explicit SecondaryNetwork(AdEngine& engine);

  void Initialize(const std::string& gameId, bool testMode, Secondary::IInitializationListener* listener);
  bool IsInitialized() const { return initialized_; }
  void Load(const std::string& placementId, Secondary::ILoadListener* listener);
  void Show(const std::string& placementId, Secondary::IShowListener* listener);
  // Appends and never merges, so handing over the same metadata twice leaves two records, in call
  // order.
  void SetMetaData(const Secondary::MetaData& metaData) { metaData_.push_back(metaData); }

  // Only stores the position; this call itself moves nothing on screen.
  void SetBannerPosition(Secondary::BannerPosition position) { bannerPosition_ = position; }
  void LoadBanner(const std::string& placementId, std::function<void()> loaded,
                  std::function<void(const std::string&)> failed);
  void ShowBanner(const std::string& placementId, std::function<void()> shown, std::function<void()> hidden);
  void HideBanner(bool destroy);
  // Derived from the held placement id, so there is no separate flag to keep in step. Resetting
  // bannerLoaded_ is what makes this false.
  bool IsBannerLoaded() const { return bannerLoaded_.has_value(); }

  void ScriptInitialization(const InitPlan& plan) { initScripts_.Push(plan); }
  // Indexing the map creates the queue of a kind on first use. A plan pushed for Rewarded with
  // count 3 therefore goes only to the Rewarded queue and leaves interstitial loads alone.
  void ScriptLoad(AdKind kind, const LoadPlan& plan, int count) { loadScripts_[kind].Push(plan, count); }
  void ScriptShow(AdKind kind, const Secondary::ShowScript& script, int count) {
    showScripts_[kind].Push(script, count);
  }
  void ClearScripts();

  // These getters return references to the live members, not snapshots. A later call that appends
  // may reallocate the vector, so copy the records before holding on to elements or iterators.
  const std::vector<Secondary::MetaData>& MetaDataRecords() const { return metaData_; }
  const std::vector<std::string>& LoadRequests() const { return loadRequests_; }
  const std::vector<std::string>& ShowRequests() const { return showRequests_; }
  std::optional<Secondary::BannerPosition> BannerPositionSet() const { return bannerPosition_; }
  const std::optional<Start>& StartRequest() const { return start_; }

  static AdKind KindOfPlacement(const std::string& placementId);

 private:
  // NotLoaded comes first and so has the value zero: an entry that placements_[id] creates for an
  // unknown id starts as NotLoaded. Keep it first.
  enum class Placement { NotLoaded, Loading, Loaded };

  LoadPlan PlanLoad(AdKind kind);
  void FinishLoad(const std::string& placementId, const LoadPlan& plan, Secondary::ILoadListener* listener);
  void ReportShowFailure(const std::string& placementId, Secondary::ShowError error, const std::string& message,
                         Secondary::IShowListener* listener);
  void Present(const std::string& placementId, const Secondary::ShowScript& script, Secondary::IShowListener* listener);
  void FinishBannerLoad(const std::string& placementId, std::uint64_t ticket, const LoadPlan& plan,
                        const std::function<void()>& loaded, const std::function<void(const std::string&)>& failed);

  // A reference, not an owner: the engine has to outlive this object.
  AdEngine& engine_;
  ProfileDraws draws_;
  bool initStarted_ = false;
  bool initialized_ = false;
  ScriptQueue<InitPlan> initScripts_;
  std::map<AdKind, ScriptQueue<LoadPlan>> loadScripts_;
  std::map<AdKind, ScriptQueue<Secondary::ShowScript>> showScripts_;
  std::map<std::string, Placement> placements_;
  bool showing_ = false;
  std::optional<std::string> bannerLoaded_;
  std::uint64_t bannerTicket_ = 0;
  bool bannerShowing_ = false;
  // Empty until a callback is stored. Calling an empty std::function throws, so test it before the
  // call.
  std::function<void()> bannerHidden_;
  // No value means no position was ever set, which tests can tell apart from a position chosen
  // explicitly.
  std::optional<Secondary::BannerPosition> bannerPosition_;
  std::optional<Start> start_;
  std::vector<Secondary::MetaData> metaData_;
  std::vector<std::string> loadRequests_;
  std::vector<std::string> showRequests_;
};

}  // namespace Platform::Ads::Detail
