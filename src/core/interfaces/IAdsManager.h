#pragma once
// Advertising as the screens see it: consent, banner, the interstitial step, rewarded ads.
#include <memory>
#include <string>

#include "core/interfaces/Action.h"
#include "core/interfaces/BannerShown.h"

class AdmobKeysConfigModel;

namespace LoomwingMods::Locator::Interfaces {

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;
  virtual bool IsAdmobReady() const = 0;
  virtual void SetIsAdmobReady(bool ready) = 0;
  virtual void SetIsPersonalizeAdsAdmob(bool allowed) = 0;
  virtual void SetIsPersonalizeAdsUnity(bool consent) = 0;
  // The primary network's non-personalised flag as the user's answer sets it: "0" personalised
  // ads allowed, "1" not; sent as "npa" with every primary ad request.
  virtual const std::string& AdmobNpa() const = 0;
  // The secondary network's consent as last answered (restored at start, then each answer).
  virtual bool UnityAdsConsent() const = 0;
  virtual bool NeedShowConsentPage() const = 0;
  virtual std::shared_ptr<AdmobKeysConfigModel> AdmobConfigModel() const = 0;
  virtual void SetAdmobConfigModel(std::shared_ptr<AdmobKeysConfigModel> model) = 0;
  virtual Ads::BannerShown CurrentBanner() const = 0;
  virtual void SetCurrentBanner(Ads::BannerShown banner) = 0;
  virtual float PopupDelay() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void CreateAndLoadInterstitial() = 0;
  virtual void ShowAdmobInterstitial(Action callback) = 0;
  virtual void LoadAdmobInterstitial(bool withShow, Action oFinish) = 0;
  virtual void ShowRewardedAdsCombined(Action onResultCallback, Action onFailCallback) = 0;
};

}  // namespace LoomwingMods::Locator::Interfaces
