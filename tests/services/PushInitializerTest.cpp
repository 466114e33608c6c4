#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/services/PushService.h"
#include "services/PushInitializer.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"

namespace {

using Platform::Push::LogLevel;
using Platform::Push::PushService;

class PushSetUp : public ::testing::Test, public Testing::SceneFixture {
 protected:
  PushSetUp() { PushService::Default().Reset(); }
  ~PushSetUp() override { PushService::Default().Reset(); }

  PushInitializer& AddInitializer() { return Create("PushInitializer").AddComponent<PushInitializer>(); }

  Platform::LogCapture log;
};

TEST(PushLogLevelNames, EveryLevelHasItsName) {
  const std::vector<std::pair<LogLevel, std::string>> names = {
      {LogLevel::None, "None"}, {LogLevel::Fatal, "Fatal"}, {LogLevel::Error, "Error"},
      {LogLevel::Warn, "Warn"}, {LogLevel::Info, "Info"},   {LogLevel::Debug, "Debug"},
      {LogLevel::Verbose, "Verbose"},
  };
  for (const auto& [level, name] : names) EXPECT_EQ(Platform::Push::ToString(level), name);
}

TEST_F(PushSetUp, WithTheDefaultsTheServiceStartsWithWarnNoneNoConsentNoLocationInThatOrder) {
  AddInitializer();
  runner.RunFrames(3);

  const std::vector<std::string> expected = {
      "Push: log level Warn",
      "Push: alert level None",
      "Push: requires user privacy consent off",
      "Push: share location off",
      std::string("Push: started with app id ") + PushInitializer::kBuiltInAppId,
  };
  EXPECT_EQ(log.TextsStartingWith("Push: "), expected);
  EXPECT_EQ(PushService::Default().Calls(), expected);
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 0);
  for (const auto& line : log.Lines()) {
    if (line.text.rfind("Push: ", 0) == 0) {
      EXPECT_EQ(line.level, Platform::Log::Level::Info) << line.text;
    }
  }

  auto settings = PushService::Default().Settings();
  EXPECT_EQ(settings.logLevel, LogLevel::Warn);
  EXPECT_EQ(settings.alertLevel, LogLevel::None);
  EXPECT_FALSE(settings.requiresUserPrivacyConsent);
  EXPECT_FALSE(settings.shareLocation);
  EXPECT_TRUE(PushService::Default().IsStarted());
  EXPECT_EQ(PushService::Default().AppId(), PushInitializer::kBuiltInAppId);
}

TEST_F(PushSetUp, TheFieldsReachTheServiceAsSet) {
  auto& initializer = AddInitializer();
  initializer.AppId = "0f8e2d4c-1111-4222-8333-944455556666";
  initializer.LogLevel = LogLevel::Verbose;
  initializer.AlertLevel = LogLevel::Error;
  initializer.RequireUserConsent = true;
  initializer.ShareLocation = true;
  runner.Step();

  EXPECT_EQ(log.TextsStartingWith("Push: "), (std::vector<std::string>{
                                                 "Push: log level Verbose",
                                                 "Push: alert level Error",
                                                 "Push: requires user privacy consent on",
                                                 "Push: share location on",
                                                 "Push: started with app id 0f8e2d4c-1111-4222-8333-944455556666",
                                             }));
  auto settings = PushService::Default().Settings();
  EXPECT_TRUE(settings.requiresUserPrivacyConsent);
  EXPECT_TRUE(settings.shareLocation);
}

TEST(PushBuiltInAppId, IsAUuid) { EXPECT_TRUE(PushService::LooksLikeUuid(PushInitializer::kBuiltInAppId)); }

TEST_F(PushSetUp, AMalformedAppIdIsPassedOnUnchanged) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "is not a UUID; a real service would refuse it"};
  for (std::string appId : {"", "not-a-uuid"}) {
    SCOPED_TRACE(appId);
    log.Clear();
    PushService::Default().Reset();
    AddInitializer().AppId = appId;
    runner.Step();
    EXPECT_EQ(log.TextsStartingWith("Push: started").back(), "Push: started with app id " + appId);
    EXPECT_EQ(PushService::Default().AppId(), appId);
    EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 1) << "the service notices; the set-up does not check";
  }
}

TEST_F(PushSetUp, TheServiceIsSetUpOncePerInitializer) {
  AddInitializer();
  runner.RunFor(2.0);
  EXPECT_EQ(log.CountStartingWith("Push: started"), 1);
  AddInitializer();
  runner.RunFor(2.0);
  EXPECT_EQ(log.CountStartingWith("Push: started"), 2);
}

}  // namespace
