#include "ads/NativeAdsManager.h"

#include <optional>
#include <string>
#include <vector>

#include "ads/AdmobKeysConfigModel.h"
#include "ads/AdsManager.h"
#include "core/ExtensionMethods.h"
#include "core/interfaces/IAdsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "platform/ads/primary/UpdateExecutor.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

namespace Trellis_15 {

namespace Primary = Platform::Ads::Primary;
using Platform::SceneObject;

namespace {

std::shared_ptr<const Platform::UI::Texture> ToUiTexture(const Primary::Texture& texture) {
  return Platform::UI::Texture::FromPixels(texture.width, texture.height, texture.rgba);
}

// Activates the object when it is not active itself (CheckAndEnable).
void CheckAndEnable(SceneObject* object) {
  if (object && !object->ActiveSelf()) object->SetActive(true);
}

void Hide(SceneObject* object) {
  if (object) object->SetActive(false);
}

template <class Widget>
SceneObject* ObjectOf(const Platform::Ref<Widget>& widget) {
  return widget ? &widget->Object() : nullptr;
}

void WarnUnless(bool registered, const char* warning) {
  if (!registered) Platform::Log::Warning(warning);
}

// The text parts: absent (no value) hides the part; an empty text counts as present.
bool FillText(const Platform::Ref<Platform::UI::RichTextLabel>& label, const std::optional<std::string>& text) {
  if (!label) return false;
  if (!text) {
    Hide(&label->Object());
    return false;
  }
  label->SetText(*text);
  return true;
}

}  // namespace

NativeAdsManager::~NativeAdsManager() = default;

void NativeAdsManager::OnCreate() {
  coloredStarsRoot = starRating ? starRating->GetComponent<Platform::UI::RectTransform>() : nullptr;
}

void NativeAdsManager::OnEnable() {
  Platform::Ref<NativeAdsManager> self(this);
  // The delay is bound to this component: deactivating it first drops the request.
  ExtensionMethods::DoWithDelay(*this, startDelay, [self] {
    Primary::UpdateExecutor::ExecuteInUpdate([self] {
      if (self) self->RequestNativeAd();
    });
  });
}

// The loader goes first: once it is gone no handler runs.
void NativeAdsManager::OnDestroy() { adLoader.reset(); }

void NativeAdsManager::RequestNativeAd() {
  Platform::MainThread::Check("NativeAdsManager::RequestNativeAd");
  auto* adsManager =
      Packages::ServiceLocator::ServiceLocatorManager::Instance().Resolve<LoomwingMods::Locator::Interfaces::IAdsManager>();
  if (!adsManager) return;  // the registry has said so
  auto keys = adsManager->AdmobConfigModel();
  if (!keys) {
    Platform::Log::Error("NativeAdsManager: the ads manager holds no ad unit ids yet; no native ad requested");
    return;
  }
  loaderListeners.Reset();
  adLoader = std::make_unique<Primary::AdLoader>(keys->NativeAdId, true);
  Platform::Ref<NativeAdsManager> self(this);
  loaderListeners.Add(adLoader->OnNativeAdLoaded.AddListener(
      [self](const std::shared_ptr<Primary::NativeAd>& ad) { HandleUnifiedNativeAdLoaded(self, ad); }));
  loaderListeners.Add(adLoader->OnAdFailedToLoad.AddListener(
      [self](const Primary::LoadAdError& error) { HandleNativeAdFailedToLoad(self, error); }));
  // The user's answer on personalised ads holds for native ads too.
  adLoader->LoadAd(LoomwingMods::Ads::AdsManager::CreateAdRequest(adsManager->AdmobNpa()));
}

// SDK thread: the panel may only be switched on the main thread, so everything goes there.
void NativeAdsManager::HandleUnifiedNativeAdLoaded(const Platform::Ref<NativeAdsManager>& self,
                                                   std::shared_ptr<Primary::NativeAd> ad) {
  Platform::MainThreadDispatcher::Post([self, ad] {
    if (self) self->OnNativeAdArrived(ad);
  });
}

void NativeAdsManager::HandleNativeAdFailedToLoad(const Platform::Ref<NativeAdsManager>& self,
                                                  const Primary::LoadAdError&) {
  Platform::MainThreadDispatcher::Post([self] {
    if (self) self->OnNativeAdFailed();
  });
}

void NativeAdsManager::OnNativeAdArrived(std::shared_ptr<Primary::NativeAd> ad) {
  Platform::MainThread::Check("NativeAdsManager: the native ad's loaded handler");
  nativeAd = std::move(ad);
  unifiedNativeAdLoaded = true;
  nativeAdPanelReady = true;
  EnableDisableNativeAd(true);
}

void NativeAdsManager::OnNativeAdFailed() {
  Platform::MainThread::Check("NativeAdsManager: the native ad's failed handler");
  EnableDisableNativeAd(false);  // hides the panel only if an earlier ad made it ready
  nativeAdPanelReady = false;
}

void NativeAdsManager::EnableDisableNativeAd(bool enabled) {
  Platform::MainThread::Check("NativeAdsManager::EnableDisableNativeAd");
  if (nativeAdPanelReady && nativeAdPanel) nativeAdPanel->SetActive(enabled);
}

void NativeAdsManager::OnFrame() {
  if (!unifiedNativeAdLoaded) return;
  unifiedNativeAdLoaded = false;
  ResetState();
  InitIcon();
  InitHeadline();
  InitScore();
  InitBodyText();
  InitStarRating();
  InitBigImage();
  InitButtonText();
}

// Parts hidden for the previous ad may be needed by this one.
void NativeAdsManager::ResetState() {
  for (SceneObject* object : {ObjectOf(appIcon), ObjectOf(headlines), ObjectOf(store), ObjectOf(bodyText),
                              starRating.Get(), ObjectOf(bigImage), ObjectOf(buttonText), buttonBack.Get()}) {
    CheckAndEnable(object);
  }
}

void NativeAdsManager::InitIcon() {
  if (!appIcon) return;
  const auto& icon = nativeAd->GetIconTexture();
  if (!icon) {
    Hide(&appIcon->Object());
    return;
  }
  appIcon->SetTexture(ToUiTexture(*icon));
  WarnUnless(nativeAd->RegisterIconImageGameObject(appIcon->Object()), "RegisterIconImageGameObject Unsuccessfull");
}

void NativeAdsManager::InitHeadline() {
  if (!FillText(headlines, nativeAd->GetHeadlineText())) return;
  WarnUnless(nativeAd->RegisterHeadlineTextGameObject(headlines->Object()),
             "RegisterHeadlineTextGameObject Unsuccessfull");
}

void NativeAdsManager::InitScore() {
  if (!FillText(store, nativeAd->GetStore())) return;
  WarnUnless(nativeAd->RegisterStoreGameObject(store->Object()), "RegisterStoreGameObject Unsuccessfull");
}

void NativeAdsManager::InitBodyText() {
  if (!FillText(bodyText, nativeAd->GetBodyText())) return;
  WarnUnless(nativeAd->RegisterBodyTextGameObject(bodyText->Object()), "RegisterBodyTextGameObject Unsuccessfull");
}

// Comes after the store step: an ad without a rating hides the store name too.
void NativeAdsManager::InitStarRating() {
  double rating = nativeAd->GetStarRating();
  if (rating < 0.0 || !starRating) {
    Hide(starRating.Get());
    Hide(ObjectOf(store));
    return;
  }
  if (!coloredStarsRoot) return;
  if (auto* image = coloredStarsRoot->GetComponent<Platform::UI::Image>()) {
    image->SetFillAmount(static_cast<float>(rating / 5.0));
  }
}

void NativeAdsManager::InitBigImage() {
  if (!bigImage) return;
  const auto& images = nativeAd->GetImageTextures();
  if (images.empty()) {
    Hide(&bigImage->Object());
    return;
  }
  bigImage->SetTexture(ToUiTexture(images.front()));
  nativeAd->RegisterImageGameObjects({&bigImage->Object()});  // its answer is not used
}

void NativeAdsManager::InitButtonText() {
  const auto& callToAction = nativeAd->GetCallToActionText();
  if (!callToAction) {
    Hide(ObjectOf(buttonText));
    Hide(buttonBack.Get());
    return;
  }
  if (!buttonText) return;
  buttonText->SetText(*callToAction);
  WarnUnless(nativeAd->RegisterCallToActionGameObject(buttonText->Object()),
             "RegisterCallToActionGameObject Unsuccessfull");
}

}  // namespace Trellis_15
