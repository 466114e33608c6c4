// Consent in the real scene: declining is offered as plainly as accepting, no switch assumes a
// yes, and the answer can be changed at any time from the privacy screen.
#include <gtest/gtest.h>

#include "app/AppInScene.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace {

class ConsentInApp : public Testing::AppInScene {
 protected:
  std::string Stored(const char* key) { return Platform::PreferenceStore::Instance().GetString(key, "<none>"); }
  std::string Phrase(const char* name) { return *Platform::Localization::Localization::Instance().Translate(name); }
  void FlipSwitch(const std::string& row) {
    Platform::UI::TestInput::Tap(*Find("Consent/SettingsPage/" + row + "/Switch")->GetComponent<Platform::UI::Toggle>());
    runner->RunFrames(1);
  }
  bool SwitchOn(const std::string& row) {
    return Find("Consent/SettingsPage/" + row + "/Switch")->GetComponent<Platform::UI::Toggle>()->IsOn();
  }
};

TEST_F(ConsentInApp, DecliningIsAsPlainAsAcceptingAndGivesNeitherConsent) {
  StartApp(true);
  ASSERT_TRUE(Active("Consent/Decline"));
  ASSERT_TRUE(Active("Consent/Accept"));
  auto* decline = Find("Consent/Decline");
  auto* accept = Find("Consent/Accept");
  EXPECT_EQ(decline->GetComponent<Platform::UI::RectTransform>()->SizeDelta(),
            accept->GetComponent<Platform::UI::RectTransform>()->SizeDelta());
  EXPECT_EQ(decline->GetComponent<Platform::UI::Image>()->Sprite()->Key(),
            accept->GetComponent<Platform::UI::Image>()->Sprite()->Key());
  EXPECT_EQ(decline->GetComponent<Platform::UI::RectTransform>()->AnchoredPosition().y,
            accept->GetComponent<Platform::UI::RectTransform>()->AnchoredPosition().y);

  // Nothing is assumed: the settings' switches start off.
  Tap("Consent/SettingsButton");
  EXPECT_FALSE(SwitchOn("PrimaryRow"));
  EXPECT_FALSE(SwitchOn("SecondaryRow"));
  Tap("Consent/SettingsButton");

  Tap("Consent/Decline");
  EXPECT_FALSE(Active("Consent"));
  EXPECT_EQ(Stored("IsAdmobNpa"), "1");
  EXPECT_EQ(Stored("IsUnityAdsConsent"), "false");
  WaitFor([&] { return Active("Loading/Start"); });  // the start goes on as after accepting
}

TEST_F(ConsentInApp, ThePrivacyScreenReopensTheSettingsWithTheAnswersInForceAndStoresTheChange) {
  StartApp(true);
  Tap("Consent/SettingsButton");
  FlipSwitch("SecondaryRow");
  EXPECT_EQ(Text("Consent/Accept/Caption"), Phrase("consent_save"));
  Tap("Consent/Accept");  // stores what the switches show
  EXPECT_EQ(Stored("IsAdmobNpa"), "1");
  EXPECT_EQ(Stored("IsUnityAdsConsent"), "true");
  WaitFor([&] { return Active("Loading/Start"); });
  Tap("Loading/Start");

  Tap("MainMenu/Policy");
  WaitFor([&] { return Active("Privacy/AdSettings"); });
  Tap("Privacy/AdSettings");
  ASSERT_TRUE(Active("Consent/SettingsPage"));
  EXPECT_FALSE(SwitchOn("PrimaryRow"));
  EXPECT_TRUE(SwitchOn("SecondaryRow"));
  // Withdrawn and given the other way round, stored as shown; the privacy screen is still there.
  FlipSwitch("PrimaryRow");
  FlipSwitch("SecondaryRow");
  Tap("Consent/Accept");
  EXPECT_FALSE(Active("Consent"));
  EXPECT_TRUE(Active("Privacy"));
  EXPECT_EQ(Stored("IsAdmobNpa"), "0");
  EXPECT_EQ(Stored("IsUnityAdsConsent"), "false");

  // Opened again, the back key leaves the answers as they are.
  Tap("Privacy/AdSettings");
  Platform::UI::TestInput::PressBack();
  runner->RunFrames(2);
  EXPECT_FALSE(Active("Consent"));
  EXPECT_TRUE(Active("Privacy"));
  EXPECT_EQ(Stored("IsAdmobNpa"), "0");
}

}  // namespace
