// The native ad panel: one request per activation after the start delay, the panel shown when
// an ad arrives, each part filled or hidden by what the ad provides, and parts registered.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsAppFixture.h"
#include "ads/NativeAdsManager.h"
#include "platform/ads/primary/MobileAds.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObject.h"
#include "support/ExpectLog.h"
#include "support/FakeAdsManager.h"

namespace {

using Platform::SceneObject;
using Platform::Ads::AdKind;
using Platform::Ads::Outcome;
using Trellis_15::NativeAdsManager;
namespace Primary = Platform::Ads::Primary;
namespace UI = Platform::UI;
using Names = std::set<std::string>;

constexpr float kStartDelay = 0.5f;

Primary::NativeAdContent CompleteAd() {
  Primary::NativeAdContent content;
  content.icon = Primary::Texture::Solid(2, 2, 0x112233FF);
  content.headline = "Headline";
  content.store = "Store";
  content.body = "Body";
  content.callToAction = "Install";
  content.starRating = 4.5;
  content.images = {Primary::Texture::Solid(3, 1, 0xFF0000FF), Primary::Texture::Solid(1, 1, 0x00FF00FF)};
  return content;
}

class NativePanel : public Testing::AdsAppFixture {
 protected:
  NativePanel() {
    fakeAds.SetAdmobConfigModel(std::make_shared<AdmobKeysConfigModel>(Testing::TestKeys()));
    Packages::ServiceLocator::ServiceLocatorManager::Instance()
        .Register<LoomwingMods::Locator::Interfaces::IAdsManager>(&fakeAds);
    Primary::Script::NextInitialization(0.0);
    Primary::MobileAds::Initialize([](Primary::InitializationStatus) {});
    BuildPanel();
  }

  template <class Widget>
  Widget& Part(const char* name, SceneObject* parent) {
    auto& object = UI::CreateUIObject(*scene, name, parent).Object();
    parts[name] = &object;
    return object.AddComponent<Widget>();
  }

  void BuildPanel() {
    root = &UI::CreateUIObject(*scene, "NativeAdRoot").Object();
    panel = &UI::CreateUIObject(*scene, "Panel", root).Object();
    panel->SetActive(false);
    native = &root->AddComponent<NativeAdsManager>();
    native->startDelay = kStartDelay;
    native->nativeAdPanel = panel;
    native->appIcon = &Part<UI::RawImage>("icon", panel);
    native->headlines = &Part<UI::RichTextLabel>("headline", panel);
    stars = &Part<UI::Image>("stars", panel);
    native->starRating = &stars->Object();
    native->store = &Part<UI::RichTextLabel>("store", panel);
    native->bodyText = &Part<UI::RichTextLabel>("body", panel);
    native->bigImage = &Part<UI::RawImage>("image", panel);
    auto& back = UI::CreateUIObject(*scene, "ctaBack", panel).Object();
    parts["ctaBack"] = &back;
    native->buttonBack = &back;
    native->buttonText = &Part<UI::RichTextLabel>("cta", &back);
  }

  // Starts the scene and runs until the first request's answer has been filled in.
  void StartWith(const std::function<void()>& script) {
    script();
    scene->Start();
    runner.RunFor(kStartDelay + 0.2);
  }
  void Deliver(const Primary::NativeAdContent& content) {
    StartWith([&] { Primary::Script::NextNativeAd(content); });
  }
  // Deactivates and activates the panel's owner, which requests the next ad.
  void Reactivate() {
    root->SetActive(false);
    root->SetActive(true);
    runner.RunFor(kStartDelay + 0.2);
  }

  Names Hidden() const {
    Names hidden;
    for (auto& [name, object] : parts) {
      if (!object->ActiveSelf()) hidden.insert(name);
    }
    return hidden;
  }
  const UI::RichTextLabel& Label(const char* name) const {
    return *parts.at(name)->GetComponent<UI::RichTextLabel>();
  }
  const UI::RawImage& Raw(const char* name) const { return *parts.at(name)->GetComponent<UI::RawImage>(); }

  Testing::FakeAdsManager fakeAds;
  SceneObject* root = nullptr;
  SceneObject* panel = nullptr;
  UI::Image* stars = nullptr;
  NativeAdsManager* native = nullptr;
  std::map<std::string, SceneObject*> parts;
};

// ---- Fills -------------------------------------------------------------------------------

struct FillCase {
  const char* name;
  std::function<void(Primary::NativeAdContent&)> change;
  Names hidden;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class NativePanelFill : public NativePanel, public ::testing::WithParamInterface<FillCase> {};

TEST_P(NativePanelFill, PartsTheAdLacksAreHidden) {
  auto content = CompleteAd();
  GetParam().change(content);
  Deliver(content);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Hidden(), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    ByContent, NativePanelFill,
    ::testing::Values(
        FillCase{"Complete", [](auto&) {}, {}},
        FillCase{"NoCallToAction", [](auto& c) { c.callToAction.reset(); }, {"cta", "ctaBack"}},
        FillCase{"NegativeRatingHidesTheStoreToo", [](auto& c) { c.starRating = -1.0; }, {"stars", "store"}},
        FillCase{"NoImages", [](auto& c) { c.images.clear(); }, {"image"}},
        FillCase{"NoIcon", [](auto& c) { c.icon.reset(); }, {"icon"}},
        FillCase{"NoHeadline", [](auto& c) { c.headline.reset(); }, {"headline"}},
        FillCase{"NoStore", [](auto& c) { c.store.reset(); }, {"store"}},
        FillCase{"NoBody", [](auto& c) { c.body.reset(); }, {"body"}},
        FillCase{"EmptyTextsArePresent",
                 [](auto& c) {
                   c.headline = "";
                   c.body = "";
                   c.callToAction = "";
                 },
                 {}},
        FillCase{"NothingButARating", [](auto& c) { c = Primary::NativeAdContent{}; c.starRating = 0.0; },
                 {"icon", "headline", "store", "body", "image", "cta", "ctaBack"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativePanel, FillsTextsTheFirstImageTheRatingAndRegistersEachPart) {
  Deliver(CompleteAd());
  EXPECT_EQ(Label("headline").Text(), "Headline");
  EXPECT_EQ(Label("store").Text(), "Store");
  EXPECT_EQ(Label("body").Text(), "Body");
  EXPECT_EQ(Label("cta").Text(), "Install");
  EXPECT_FLOAT_EQ(stars->FillAmount(), 0.9f);

  const auto& icon = Raw("icon").GetTexture();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 2);
  EXPECT_EQ(icon->Pixels(), CompleteAd().icon->rgba);
  const auto& image = Raw("image").GetTexture();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 3);
  EXPECT_EQ(image->Pixels(), CompleteAd().images[0].rgba);

  const auto& ad = native->CurrentAd();
  ASSERT_NE(ad, nullptr);
  using Primary::NativeAsset;
  const std::vector<std::pair<NativeAsset, const char*>> registered{
      {NativeAsset::Icon, "icon"},   {NativeAsset::Headline, "headline"}, {NativeAsset::Store, "store"},
      {NativeAsset::Body, "body"},   {NativeAsset::Images, "image"},      {NativeAsset::CallToAction, "cta"},
  };
  for (auto& [asset, name] : registered) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ad->RegisteredObjects(asset), std::vector<SceneObject*>{parts.at(name)});
  }
  EXPECT_EQ(ad->Registrations().size(), registered.size());
}

TEST_F(NativePanel, TheRequestUsesTheNativeUnitAndCarriesTheUsersPersonalisedAdsAnswer) {
  for (const std::string npa : {"1", "0"}) {
    fakeAds.admobNpa = npa;
    native->RequestNativeAd();
    auto requests = PrimaryRequestsOf(AdKind::Native);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().adUnitId, "native-unit");
    EXPECT_EQ(requests.back().request.AllExtras(), (Platform::Ads::Primary::AdRequest::Extras{{"npa", npa}}));
  }
}

TEST_F(NativePanel, FailedRegistrationsAreWarningsAndHideNothing) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "GameObject Unsuccessfull"};
  Platform::LogCapture log;
  auto content = CompleteAd();
  content.registrationAnswers = {false, false, false, false, false, false};
  Deliver(content);
  EXPECT_EQ(log.TextsStartingWith("Register"),
            (std::vector<std::string>{"RegisterIconImageGameObject Unsuccessfull",
                                      "RegisterHeadlineTextGameObject Unsuccessfull",
                                      "RegisterStoreGameObject Unsuccessfull",
                                      "RegisterBodyTextGameObject Unsuccessfull",
                                      "RegisterCallToActionGameObject Unsuccessfull"}));
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 5);
  EXPECT_TRUE(Hidden().empty());
}

TEST_F(NativePanel, TwoAdsInARowRestorePartsHiddenForTheFirst) {
  auto first = CompleteAd();
  first.callToAction.reset();
  first.images.clear();
  first.starRating = -1.0;
  Deliver(first);
  ASSERT_EQ(Hidden(), (Names{"cta", "ctaBack", "image", "stars", "store"}));

  auto second = CompleteAd();
  second.headline = "Second";
  Primary::Script::NextNativeAd(second);
  Reactivate();
  EXPECT_EQ(Label("headline").Text(), "Second");
  EXPECT_TRUE(Hidden().empty());
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Native).size(), 2u);
  EXPECT_EQ(native->CurrentAd()->Registrations().size(), 6u) << "each ad is filled once";
}

TEST_F(NativePanel, WithFreeDeliveryAsOnADeviceTheAdIsStillFilledOnTheMainThread) {
  simulator->SetDelivery(Platform::Ads::AdSimulator::Delivery::Free);
  Primary::Script::NextNativeAd(CompleteAd());
  scene->Start();
  ASSERT_TRUE(PumpUntil([&] { return panel->ActiveSelf(); }));
  runner.Step();
  EXPECT_EQ(Label("headline").Text(), "Headline");
  EXPECT_TRUE(Hidden().empty());
}

// ---- The panel ---------------------------------------------------------------------------

TEST_F(NativePanel, AFailureBeforeAnyAdKeepsThePanelAsTheSceneHasIt) {
  for (bool activeInScene : {false, true}) {
    SCOPED_TRACE(activeInScene);
    panel->SetActive(activeInScene);
    if (!scene->IsStarted()) {
      StartWith([] { Primary::Script::NextNativeLoad(Outcome::NoFill); });
    } else {
      Primary::Script::NextNativeLoad(Outcome::NoFill);
      Reactivate();
    }
    EXPECT_EQ(panel->ActiveSelf(), activeInScene);
  }
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Native).size(), 2u);
}

TEST_F(NativePanel, AFailureAfterAnAdHidesThePanelUntilTheNextAdArrives) {
  Deliver(CompleteAd());
  ASSERT_TRUE(panel->ActiveSelf());
  Primary::Script::NextNativeLoad(Outcome::Error);
  Reactivate();
  EXPECT_FALSE(panel->ActiveSelf());
  native->EnableDisableNativeAd(true);
  EXPECT_FALSE(panel->ActiveSelf());

  Primary::Script::NextNativeAd(CompleteAd());
  Reactivate();
  EXPECT_TRUE(panel->ActiveSelf());
  native->EnableDisableNativeAd(false);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(NativePanel, DeactivatingBeforeTheStartDelayMakesNoRequest) {
  Primary::Script::NextNativeAd(CompleteAd());
  scene->Start();
  runner.RunFor(kStartDelay / 2);
  root->SetActive(false);
  runner.RunFor(kStartDelay * 2);
  EXPECT_TRUE(PrimaryRequestsOf(AdKind::Native).empty());
  EXPECT_FALSE(panel->ActiveSelf());

  root->SetActive(true);
  runner.RunFor(kStartDelay / 2);
  EXPECT_TRUE(PrimaryRequestsOf(AdKind::Native).empty()) << "the delay starts again";
  runner.RunFor(kStartDelay);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Native).size(), 1u);
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(NativePanel, TheLoaderOfAnEarlierRequestIsReplaced) {
  Deliver(CompleteAd());
  const auto* first = native->CurrentLoader();
  Primary::Script::NextNativeAd(CompleteAd());
  native->RequestNativeAd();
  runner.RunFrames(3);
  EXPECT_NE(native->CurrentLoader(), first);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Native).size(), 2u);
}

}  // namespace
