#pragma once
// An ads manager for screen tests: records what screens ask of it and lets the test decide
// when the interstitial step and rewarded requests complete.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobKeysConfigModel.h"
#include "core/interfaces/IAdsManager.h"

namespace Testing {

class FakeAdsManager : public LoomwingMods::Locator::Interfaces::IAdsManager {
 public:
  enum class Completion { InsideTheCall, WhenTold };
  enum class Rewarded { Success, Failure, WhenTold };

  Completion interstitialCompletion = Completion::InsideTheCall;
  Rewarded rewardedOutcome = Rewarded::Success;
  bool needShowConsentPage = false;
  std::string admobNpa = "1";
  float popupDelay = 3.0f;
  std::vector<std::string> calls;
  std::vector<LoomwingMods::Action> pendingInterstitials;
  std::vector<std::pair<LoomwingMods::Action, LoomwingMods::Action>> pendingRewarded;
  std::vector<LoomwingMods::Action> pendingLoads;
  bool lastAdmobConsent = false;
  bool lastUnityConsent = false;

  bool IsAdmobReady() const override { return true; }
  void SetIsAdmobReady(bool) override {}
  void SetIsPersonalizeAdsAdmob(bool allowed) override {
    calls.push_back(std::string("IsPersonalizeAdsAdmob=") + (allowed ? "true" : "false"));
    lastAdmobConsent = allowed;
    admobNpa = allowed ? "0" : "1";
  }
  void SetIsPersonalizeAdsUnity(bool consent) override {
    calls.push_back(std::string("IsPersonalizeAdsUnity=") + (consent ? "true" : "false"));
    lastUnityConsent = consent;
  }
  const std::string& AdmobNpa() const override { return admobNpa; }
  bool UnityAdsConsent() const override { return lastUnityConsent; }
  bool NeedShowConsentPage() const override { return needShowConsentPage; }
  std::shared_ptr<AdmobKeysConfigModel> AdmobConfigModel() const override { return keys; }
  void SetAdmobConfigModel(std::shared_ptr<AdmobKeysConfigModel> model) override { keys = std::move(model); }
  LoomwingMods::Ads::BannerShown CurrentBanner() const override { return banner; }
  void SetCurrentBanner(LoomwingMods::Ads::BannerShown value) override { banner = value; }
  float PopupDelay() const override { return popupDelay; }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void CreateAndLoadInterstitial() override { calls.push_back("CreateAndLoadInterstitial"); }
  void ShowAdmobInterstitial(LoomwingMods::Action callback) override {
    calls.push_back("ShowAdmobInterstitial");
    if (interstitialCompletion == Completion::InsideTheCall) {
      LoomwingMods::Invoke(callback);
    } else {
      pendingInterstitials.push_back(std::move(callback));
    }
  }
  void LoadAdmobInterstitial(bool withShow, LoomwingMods::Action onFinish) override {
    calls.push_back(std::string("LoadAdmobInterstitial(") + (withShow ? "true" : "false") + ")");
    pendingLoads.push_back(std::move(onFinish));
  }
  void ShowRewardedAdsCombined(LoomwingMods::Action onResult, LoomwingMods::Action onFail) override {
    calls.push_back("ShowRewardedAdsCombined");
    switch (rewardedOutcome) {
      case Rewarded::Success: LoomwingMods::Invoke(onResult); break;
      case Rewarded::Failure: LoomwingMods::Invoke(onFail); break;
      case Rewarded::WhenTold: pendingRewarded.emplace_back(std::move(onResult), std::move(onFail)); break;
    }
  }

  // Ends every waiting interstitial step, in order.
  void CompleteInterstitials() {
    auto pending = std::move(pendingInterstitials);
    pendingInterstitials.clear();
    for (auto& callback : pending) LoomwingMods::Invoke(callback);
  }
  void CompleteLoads() {
    auto pending = std::move(pendingLoads);
    pendingLoads.clear();
    for (auto& callback : pending) LoomwingMods::Invoke(callback);
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }
  std::string ToString() const { return "FakeAdsManager"; }

 private:
  std::shared_ptr<AdmobKeysConfigModel> keys = std::make_shared<AdmobKeysConfigModel>();
  LoomwingMods::Ads::BannerShown banner = LoomwingMods::Ads::BannerShown::None;
};

}  // namespace Testing
