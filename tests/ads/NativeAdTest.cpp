#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "platform/ads/primary/AdLoader.h"

namespace {

using namespace Platform::Ads;
using namespace Platform::Ads::Primary;

class NativeAds : public ::testing::Test, public Testing::AdsFixture {
 protected:
  NativeAds() {
    loader.OnNativeAdLoaded.AddListener([this](const std::shared_ptr<NativeAd>& ad) {
      std::lock_guard lock(mutex);
      delivered.push_back(ad);
    }).Release();
  }
  // The ad delivered by the next load, once it has arrived.
  std::shared_ptr<NativeAd> LoadOne() {
    loader.LoadAd(AdRequest{});
    runner.Step();
    std::lock_guard lock(mutex);
    return delivered.empty() ? nullptr : delivered.back();
  }

  AdLoader loader{"native-unit", true};
  std::mutex mutex;
  std::vector<std::shared_ptr<NativeAd>> delivered;
};

TEST_F(NativeAds, AScriptedAdArrivesWithExactlyItsContent) {
  InitializePrimary();
  NativeAdContent content;
  content.headline = "Headline";
  content.store = "";  // present but empty
  content.starRating = 4.5;
  content.images = {Texture::Solid(2, 1, 0xFF0000FF), Texture::Solid(1, 1, 0x00FF00FF)};
  Script::NextNativeAd(content);
  auto ad = LoadOne();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->GetHeadlineText(), "Headline");
  EXPECT_EQ(ad->GetStore(), std::string());
  EXPECT_FALSE(ad->GetBodyText().has_value());
  EXPECT_FALSE(ad->GetCallToActionText().has_value());
  EXPECT_FALSE(ad->GetIconTexture().has_value());
  EXPECT_DOUBLE_EQ(ad->GetStarRating(), 4.5);
  ASSERT_EQ(ad->GetImageTextures().size(), 2u);
  const Texture& first = ad->GetImageTextures()[0];
  EXPECT_EQ(first.width, 2);
  EXPECT_EQ(first.height, 1);
  EXPECT_EQ(first.rgba, (std::vector<std::uint8_t>{0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF}));
}

TEST_F(NativeAds, AnUnscriptedFillIsACompleteTestAdWithoutARatingOfItsOwnChoice) {
  InitializePrimary();
  Script::NextNativeLoad(Outcome::Fill);
  auto ad = LoadOne();
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->GetIconTexture().has_value());
  EXPECT_NE(ad->GetHeadlineText()->find("Test ad"), std::string::npos);
  EXPECT_TRUE(ad->GetStore().has_value());
  EXPECT_TRUE(ad->GetBodyText().has_value());
  EXPECT_TRUE(ad->GetCallToActionText().has_value());
  EXPECT_GE(ad->GetStarRating(), 0.0);
  EXPECT_EQ(ad->GetImageTextures().size(), 1u);
  EXPECT_EQ(NativeAdContent().starRating, -1.0);
}

TEST_F(NativeAds, RegistrationsAnswerAsScriptedAndRecordTheirObjects) {
  InitializePrimary();
  auto& icon = Create("icon");
  auto& headline = Create("headline");
  auto& store = Create("store");
  auto& body = Create("body");
  auto& button = Create("button");
  auto& image = Create("image");
  NativeAdContent content = NativeAdContent::TestAd(1);
  content.registrationAnswers.headline = false;
  content.registrationAnswers.callToAction = false;
  Script::NextNativeAd(content);
  auto ad = LoadOne();
  ASSERT_NE(ad, nullptr);

  EXPECT_TRUE(ad->RegisterIconImageGameObject(icon));
  EXPECT_FALSE(ad->RegisterHeadlineTextGameObject(headline));
  EXPECT_TRUE(ad->RegisterStoreGameObject(store));
  EXPECT_TRUE(ad->RegisterBodyTextGameObject(body));
  EXPECT_FALSE(ad->RegisterCallToActionGameObject(button));
  EXPECT_TRUE(ad->RegisterImageGameObjects({&image}));

  auto registrations = ad->Registrations();
  ASSERT_EQ(registrations.size(), 6u);
  EXPECT_EQ(registrations[1].asset, NativeAsset::Headline);
  EXPECT_EQ(registrations[1].objectNames, (std::vector<std::string>{"headline"}));
  EXPECT_FALSE(registrations[1].accepted);
  EXPECT_EQ(ad->RegisteredObjects(NativeAsset::Images), (std::vector<Platform::SceneObject*>{&image}));
  EXPECT_TRUE(ad->RegisteredObjects(NativeAsset::CallToAction).size() == 1u);
  image.DestroyImmediate();
  EXPECT_EQ(ad->RegisteredObjects(NativeAsset::Images), (std::vector<Platform::SceneObject*>{nullptr}));
}

TEST_F(NativeAds, TwoLoadsInARowDeliverTwoDistinctAds) {
  InitializePrimary();
  Script::NextNativeLoad(Outcome::Fill, 0.0, 2);
  auto first = LoadOne();
  auto second = LoadOne();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first->GetHeadlineText(), second->GetHeadlineText());
}

}  // namespace
