/*
 * Checks the secondary ad network through its static calls: start-up, loads, shows, banners,
 * metadata and the thread check. One listener turns each answer into a line of text with its frame
 * and thread, and the tests compare those lines in order. Outcomes are scripted by ad kind while
 * calls name a placement, so the mapping from placement name to kind, tested at the end, links the
 * two. A call gives no answer of its own; the scene's frames have to be stepped before the
 * listener hears anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "platform/ads/detail/SecondaryNetwork.h"
#include "platform/ads/secondary/Advertisement.h"
#include "platform/ads/secondary/Banner.h"
#include "platform/ads/secondary/Script.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Check.h"
#include "support/ExpectLog.h"

namespace {

using namespace Platform::Ads;
using namespace Platform::Ads::Secondary;
namespace SecondaryScript = Platform::Ads::Secondary;

// Listens to everything the secondary network says, noting the frame and thread of each answer.
class Listener : public IInitializationListener, public ILoadListener, public IShowListener {
 public:
  explicit Listener(Platform::Scene& scene) : scene_(scene) {}

  void OnInitializationComplete() override { Note("init complete"); }
  void OnInitializationFailed(InitializationError error, const std::string& message) override {
    Note("init failed " + std::string(ToString(error)) + " " + message);
  }
  void OnAdsAdLoaded(const std::string& placement) override { Note("loaded " + placement); }
  void OnAdsFailedToLoad(const std::string& placement, LoadError error, const std::string& message) override {
    Note("load failed " + placement + " " + std::string(ToString(error)) + " " + message);
  }
  // The message is dropped, so show failures are compared by placement and error name only. Load
  // failures do include their message.
  void OnShowFailure(const std::string& placement, ShowError error, const std::string&) override {
    Note("show failed " + placement + " " + std::string(ToString(error)));
  }
  void OnShowStart(const std::string& placement) override { Note("start " + placement); }
  void OnShowClick(const std::string& placement) override { Note("click " + placement); }
  void OnShowComplete(const std::string& placement, ShowCompletionState state) override {
    Note("complete " + placement + " " + std::string(ToString(state)));
  }

  struct Answer {
    std::string what;
    std::uint64_t frame;
    bool onMainThread;
  };
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (auto& answer : answers) texts.push_back(answer.what);
    return texts;
  }
  std::vector<Answer> answers;

 private:
  void Note(std::string what) {
    // The frame and thread are taken as the answer arrives, which lets a test tell a later answer
    // from one given inside the call.
    answers.push_back(Answer{std::move(what), scene_.FrameCount(), Platform::MainThread::IsCurrent()});
  }
  Platform::Scene& scene_;
};

const std::string kInterstitial = "Interstitial_Android";
const std::string kRewarded = "Rewarded_Android";
const std::string kBanner = "Banner_Android";

class SecondaryNetwork : public ::testing::Test, public Testing::AdsFixture {
 protected:
  void Start() {
    // The outcome must be scripted before Initialize uses it. Two frames let the completion
    // arrive, and clearing the list keeps it out of what the test compares.
    SecondaryScript::Script::NextInitialization(InitOutcome::Complete);
    Advertisement::Initialize("game-1", true, &listener);
    runner.RunFrames(2);
    listener.answers.clear();
  }
  // Loads and runs frames until the network has answered.
  void LoadNow(const std::string& placement) {
    // Comparing with the earlier count makes this wait for a new answer even when older ones are
    // still in the list. A failed load counts as an answer too.
    std::size_t before = listener.answers.size();
    Advertisement::Load(placement, &listener);
    ASSERT_TRUE(runner.RunUntil([&] { return listener.answers.size() > before; }, 5.0));
  }

  Listener listener{*scene};
};

TEST_F(SecondaryNetwork, AnswersArriveOnAComingFrameOfTheMainThreadNeverInsideTheCall) {
  runner.Step();
  SecondaryScript::Script::NextInitialization(InitOutcome::Complete, 0.2);
  Advertisement::Initialize("game-1", true, &listener);
  // Later calls happen in this frame or after it, so each answer must carry a higher frame number.
  std::uint64_t calledIn = scene->FrameCount();
  runner.RunFor(0.5);
  SecondaryScript::Script::NextInterstitialLoad(Outcome::Fill, 0.1);
  Advertisement::Load(kInterstitial, &listener);
  Advertisement::Load("", &listener);  // fails at once, still answered later
  // The only answer so far is the one for start-up: the load with the empty placement has already
  // failed but must not say so inside the call. It is reported ahead of the other load, which
  // takes 0.1 s.
  EXPECT_EQ(listener.answers.size(), 1u);
  runner.RunFor(0.5);
  Advertisement::Show(kInterstitial, &listener);
  // Still the same three answers as before the Show call, since its start is reported on a later
  // frame.
  EXPECT_EQ(listener.answers.size(), 3u);
  runner.RunFor(2.0);

  EXPECT_EQ(listener.Texts(),
            (std::vector<std::string>{"init complete", "load failed  INVALID_ARGUMENT the placement id is empty",
                                      "loaded Interstitial_Android", "start Interstitial_Android",
                                      "complete Interstitial_Android COMPLETED"}));
  for (const auto& answer : listener.answers) {
    SCOPED_TRACE(answer.what);
    EXPECT_TRUE(answer.onMainThread);
    EXPECT_GT(answer.frame, calledIn);
  }
  EXPECT_TRUE(Advertisement::IsInitialized());
  EXPECT_EQ(simulator->SecondaryStart(), std::make_pair(std::string("game-1"), true));
}

TEST_F(SecondaryNetwork, StartUpCanFailAndThenLoadsFailAsNotInitialized) {
  SecondaryScript::Script::NextInitialization(InitOutcome::Fail, 0.1);
  Advertisement::Initialize("game-1", false, &listener);
  runner.RunFor(0.3);
  // The same cause gets two names: a load reports INITIALIZE_FAILED and a show reports
  // NOT_INITIALIZED. Both are answered within one step.
  Advertisement::Load(kRewarded, &listener);
  Advertisement::Show(kRewarded, &listener);
  runner.Step();
  EXPECT_FALSE(Advertisement::IsInitialized());
  EXPECT_EQ(listener.Texts(), (std::vector<std::string>{
                                  "init failed INTERNAL_ERROR the simulated network failed to start",
                                  "load failed Rewarded_Android INITIALIZE_FAILED Advertisement is not initialized; "
                                  "load after OnInitializationComplete",
                                  "show failed Rewarded_Android NOT_INITIALIZED"}));
}

TEST_F(SecondaryNetwork, AnEmptyGameIdFailsTheStartUpAndASecondStartIsIgnored) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning,
                              "Secondary ad network: Advertisement::Initialize called again; ignored"};
  Platform::LogCapture log;
  Advertisement::Initialize("", true, &listener);
  // The first start counts even though its empty id makes it fail, so this one is ignored despite
  // its proper id. The listener hears only the first failure, and the second call leaves just a
  // warning in the log.
  Advertisement::Initialize("game-2", true, &listener);
  runner.RunFor(1.0);
  EXPECT_EQ(listener.Texts(), (std::vector<std::string>{"init failed INVALID_ARGUMENT the game id is empty"}));
  EXPECT_TRUE(log.Contains("Secondary ad network: Advertisement::Initialize called again; ignored"));
}

TEST_F(SecondaryNetwork, FailedLoadsCarryTheNetworksErrorNamesAndMessages) {
  struct Case {
    std::function<void()> script;
    std::string answer;
  };
  const std::vector<Case> cases{
      {[] { SecondaryScript::Script::NextRewardedLoad(Outcome::NoFill); },
       "load failed Rewarded_Android NO_FILL No fill for placement Rewarded_Android"},
      {[] { SecondaryScript::Script::NextRewardedLoad(Outcome::Error); },
       "load failed Rewarded_Android INTERNAL_ERROR the simulated network failed to load placement Rewarded_Android"},
      {[] { SecondaryScript::Script::NextLoadFailure(AdKind::Rewarded, LoadError::Timeout, "took too long"); },
       "load failed Rewarded_Android TIMEOUT took too long"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    listener.answers.clear();
    c.script();
    LoadNow(kRewarded);
    EXPECT_EQ(listener.Texts(), (std::vector<std::string>{c.answer}));
  }
}

TEST(SecondaryErrorNames, AreTheNetworksOwn) {
  // The expected answers in the other tests contain these names as plain text, so a changed name
  // would break those tests as well.
  const std::vector<std::pair<LoadError, std::string>> loadErrors{
      {LoadError::NoFill, "NO_FILL"},
      {LoadError::InternalError, "INTERNAL_ERROR"},
      {LoadError::InitializeFailed, "INITIALIZE_FAILED"},
      {LoadError::InvalidArgument, "INVALID_ARGUMENT"},
      {LoadError::Timeout, "TIMEOUT"},
      {LoadError::Unknown, "UNKNOWN"},
  };
  for (const auto& [error, name] : loadErrors) EXPECT_EQ(ToString(error), name);
  EXPECT_EQ(ToString(ShowCompletionState::Skipped), "SKIPPED");
  EXPECT_EQ(ToString(ShowCompletionState::Completed), "COMPLETED");
  EXPECT_EQ(ToString(ShowCompletionState::Unknown), "UNKNOWN");
  EXPECT_EQ(ToString(ShowError::NotReady), "NOT_READY");
}

TEST_F(SecondaryNetwork, AShowEndsAsTheUserAndTheScriptDecide) {
  struct Case {
    std::string name;
    std::function<void()> prepare;
    std::vector<std::string> answers;
  };
  const std::vector<Case> cases{
      {"watched to the end",
       [this] { presenter.CloseWhenAllowed(); },
       {"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}},
      {"closed before the countdown ran out",
       [this] { presenter.CloseAfter(1.0); },
       {"start Rewarded_Android", "complete Rewarded_Android SKIPPED"}},
      {"network reports neither",
       [this] {
         presenter.CloseWhenAllowed();
         SecondaryScript::Script::NextShowCompletion(AdKind::Rewarded, ShowCompletionState::Unknown);
       },
       {"start Rewarded_Android", "complete Rewarded_Android UNKNOWN"}},
      {"clicked, then watched",
       [this] {
         presenter.CloseWhenAllowed();
         ShowScript script;
         script.clicked = true;
         SecondaryScript::Script::NextShow(AdKind::Rewarded, script);
       },
       {"start Rewarded_Android", "click Rewarded_Android", "complete Rewarded_Android COMPLETED"}},
      {"the video fails",
       [] { SecondaryScript::Script::NextShowFailure(AdKind::Rewarded, ShowError::VideoPlayerError, "broken"); },
       {"show failed Rewarded_Android VIDEO_PLAYER_ERROR"}},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs a new load, because a show uses the placement up. The "loaded" answer is
    // then cleared so that only the show's answers are compared.
    LoadNow(kRewarded);
    listener.answers.clear();
    c.prepare();
    Advertisement::Show(kRewarded, &listener);
    runner.Step();
    // The failing video puts nothing on screen, so the countdown can be checked only when an ad is
    // showing.
    if (presenter.IsFullScreenShowing()) {
      EXPECT_EQ(presenter.State().CurrentFullScreen()->countdownSeconds, 5.0);
    }
    // Seven seconds outlast the longest case, which closes about 5.5 s after it appears.
    runner.RunFor(7.0);
    EXPECT_EQ(listener.Texts(), c.answers);
    EXPECT_FALSE(presenter.IsFullScreenShowing());
  }
}

TEST_F(SecondaryNetwork, APlacementShowsOnceAndMustBeLoadedAgain) {
  Start();
  Advertisement::Show(kInterstitial, &listener);
  runner.Step();
  LoadNow(kInterstitial);
  Advertisement::Show(kInterstitial, &listener);
  runner.Step();
  // The first show is still on screen, so this one is refused as ALREADY_SHOWING. Once that ad has
  // completed, the same call gives NOT_READY, because the load has been used up.
  Advertisement::Show(kInterstitial, &listener);
  runner.RunFor(2.0);
  EXPECT_EQ(listener.Texts(),
            (std::vector<std::string>{"show failed Interstitial_Android NOT_READY", "loaded Interstitial_Android",
                                      "start Interstitial_Android", "show failed Interstitial_Android ALREADY_SHOWING",
                                      "complete Interstitial_Android COMPLETED"}));
  listener.answers.clear();
  Advertisement::Show(kInterstitial, &listener);
  runner.Step();
  EXPECT_EQ(listener.Texts(), (std::vector<std::string>{"show failed Interstitial_Android NOT_READY"}));
  EXPECT_EQ(simulator->SecondaryLoads(), (std::vector<std::string>{kInterstitial}));
  // Refused shows are recorded too: two were not ready, one ran and one came while it was showing.
  // Only one load was made.
  EXPECT_EQ(simulator->SecondaryShows().size(), 4u);
}

TEST_F(SecondaryNetwork, TheLatencyOfALoadRunsOnTheScenesClock) {
  Start();
  SecondaryScript::Script::NextInterstitialLoad(Outcome::Fill, 2.0);
  Advertisement::Load(kInterstitial, &listener);
  // The load takes 2 s, so there is silence at 1.9 s and the answer is in by 2.1 s. The time
  // counted is that of the stepped frames, so the test need not wait for real seconds.
  runner.RunFor(1.9);
  EXPECT_TRUE(listener.answers.empty());
  runner.RunFor(0.2);
  EXPECT_EQ(listener.Texts(), (std::vector<std::string>{"loaded Interstitial_Android"}));
}

TEST_F(SecondaryNetwork, TheBannerLoadsShowsAtTheBottomAndHides) {
  Start();
  std::vector<std::string> calls;
  Banner::SetPosition(BannerPosition::BottomCenter);
  SecondaryScript::Script::NextBannerLoad(Outcome::Fill, 0.3);
  Banner::Load(
      kBanner, [&] { calls.push_back("loaded"); }, [&](const std::string& m) { calls.push_back(m); });
  runner.RunFor(0.5);
  ASSERT_TRUE(Banner::IsLoaded());
  Banner::Show(
      kBanner, [&] { calls.push_back("shown"); }, [&] { calls.push_back("hidden"); });
  runner.Step();
  EXPECT_EQ(presenter.State().Banner(AdNetwork::Secondary), AdSize::Banner);
  Banner::Hide();
  runner.Step();
  EXPECT_FALSE(presenter.State().IsBannerShowing(AdNetwork::Secondary));
  // A plain Hide takes the banner off screen but keeps it loaded. Hide(true) also gives up the
  // load, and that takes effect at once, without a frame in between.
  EXPECT_TRUE(Banner::IsLoaded());
  Banner::Hide(true);
  EXPECT_FALSE(Banner::IsLoaded());
  EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "shown", "hidden"}));
  EXPECT_EQ(simulator->SecondaryBannerPosition(), BannerPosition::BottomCenter);
}

TEST_F(SecondaryNetwork, ABannerThatFailsToLoadReportsAMessageAndCannotBeShown) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning,
                              "Secondary ad network: Banner::Show for Banner_Android before its load completed"};
  Platform::LogCapture log;
  Start();
  std::vector<std::string> calls;
  SecondaryScript::Script::NextBannerLoad(Outcome::NoFill);
  Banner::Load(
      kBanner, [&] { calls.push_back("loaded"); }, [&](const std::string& m) { calls.push_back(m); });
  runner.RunFrames(2);
  // The load has failed, so this show is turned down with a warning and "shown" is not called. The
  // list therefore holds only the load's failure message.
  Banner::Show(
      kBanner, [&] { calls.push_back("shown"); }, nullptr);
  runner.RunFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"No fill for banner placement Banner_Android"}));
  EXPECT_FALSE(presenter.State().IsBannerShowing(AdNetwork::Secondary));
  EXPECT_TRUE(
      log.Contains("Secondary ad network: Banner::Show for Banner_Android before its load completed; "
                   "nothing shown"));
}

TEST_F(SecondaryNetwork, EveryMetaDataHandedOverIsRecordedInOrder) {
  for (const char* category : {"gdpr", "privacy"}) {
    // Start-up is not run first, so metadata is accepted before Initialize. Each handover makes
    // its own record, and within one record setting "consent" again replaces the value, which
    // leaves a single entry of "false".
    MetaData metaData(category);
    metaData.Set("consent", "true");
    metaData.Set("consent", "false");
    Advertisement::SetMetaData(metaData);
  }
  auto records = simulator->SecondaryMetaData();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Category(), "gdpr");
  EXPECT_EQ(records[1].Category(), "privacy");
  for (const auto& record : records) {
    EXPECT_EQ(record.Get("consent"), "false");
    EXPECT_EQ(record.Entries().size(), 1u);
  }
}

TEST_F(SecondaryNetwork, CallsOffTheMainThreadFailTheThreadCheck) {
  Testing::ExpectLog expected{Platform::Log::Level::Error,
                              "Check failed: Advertisement::SetMetaData must run on the main thread"};
  std::vector<std::string> failures;
  auto previous = Platform::SetCheckFailureHandler([&](std::string_view m) { failures.emplace_back(m); });
  // The handler runs on this other thread, so the join must come before the main thread reads the
  // failures.
  std::thread([&] { Advertisement::SetMetaData(MetaData("gdpr")); }).join();
  // The old handler is put back before the test ends, since the temporary one writes to a local
  // vector that is about to go away.
  Platform::SetCheckFailureHandler(previous);
  ASSERT_FALSE(failures.empty());
  EXPECT_NE(failures[0].find("Advertisement::SetMetaData must run on the main thread"), std::string::npos);
}

TEST(SecondaryPlacements, AreRewardedByNameElseInterstitial) {
  using Platform::Ads::Detail::SecondaryNetwork;
  // "Rewarded" is recognized with either a capital or a small first letter, and banners are told
  // by name as well. A name that has neither, such as "video", falls back to interstitial.
  EXPECT_EQ(SecondaryNetwork::KindOfPlacement("Rewarded_Android"), AdKind::Rewarded);
  EXPECT_EQ(SecondaryNetwork::KindOfPlacement("rewardedVideo"), AdKind::Rewarded);
  EXPECT_EQ(SecondaryNetwork::KindOfPlacement("Interstitial_Android"), AdKind::Interstitial);
  EXPECT_EQ(SecondaryNetwork::KindOfPlacement("video"), AdKind::Interstitial);
  EXPECT_EQ(SecondaryNetwork::KindOfPlacement("Banner_Android"), AdKind::Banner);
}

}  // namespace
