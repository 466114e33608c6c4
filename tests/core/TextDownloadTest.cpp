#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/InternetHelper.h"
#include "core/TextDownloader.h"
#include "platform/net/NetworkStage.h"
#include "support/LoopbackServer.h"
#include "support/SceneFixture.h"

namespace {

class TextDownload : public ::testing::Test, public Testing::SceneFixture {
 protected:
  void SetUp() override {
    server.Http().Get("/keys", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"a\":1}", "application/json"); });
    server.Http().Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
    server.Http().Get("/broken", [](const httplib::Request&, httplib::Response& r) {
      r.status = 500;
      r.set_content("server error page", "text/plain");
    });
    ASSERT_TRUE(server.Start());
    scene->AddStage(Platform::FramePhase::Network, network);
    scene->Start();
  }
  void TearDown() override { scene->RemoveStage(network); }

  // Transfers take real time: keep running frames until done, with a real deadline.
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runner.Step();
    }
    return true;
  }

  Testing::LoopbackServer server;
  Platform::NetworkStage network;
};

TEST_F(TextDownload, ReportsTheBodyEmptyTextOrNone) {
  struct Case {
    std::string url;
    std::optional<std::string> expected;
  };
  std::vector<Case> cases{{server.Url("/keys"), "{\"a\":1}"},
                          {server.Url("/empty"), ""},
                          {server.Url("/missing"), std::nullopt},
                          {server.Url("/broken"), std::nullopt},
                          {"http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort()) + "/", std::nullopt}};
  for (auto& c : cases) {
    bool called = false;
    std::optional<std::string> got = "unset";
    TextDownloader::Instance()->DownloadConfig(c.url, [&](const std::optional<std::string>& text) {
      called = true;
      got = text;
    });
    ASSERT_TRUE(RunUntil([&] { return called; })) << c.url;
    EXPECT_EQ(got, c.expected) << c.url;
  }
}

TEST_F(TextDownload, OneObjectPerHelperAndTwoChecksGiveTwoAnswers) {
  EXPECT_EQ(TextDownloader::Instance(), TextDownloader::Instance());
  EXPECT_EQ(InternetHelper::Instance(), InternetHelper::Instance());
  EXPECT_NE(scene->FindObject("TextDownloader"), nullptr);
  EXPECT_NE(scene->FindObject("InternetHelper"), nullptr);

  InternetHelper::SetConnectivityHost(server.Url("/empty"));
  std::vector<bool> answers;
  InternetHelper::Instance()->CheckInternetConnection([&](bool ok) { answers.push_back(ok); });
  InternetHelper::Instance()->CheckInternetConnection([&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));

  InternetHelper::SetConnectivityHost(server.Url("/broken"));
  answers.clear();
  InternetHelper::Instance()->CheckInternetConnection([&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0]);
}

TEST_F(TextDownload, DestroyingTheDownloaderMidRequestDropsTheCallback) {
  bool called = false;
  TextDownloader::Instance()->DownloadConfig(server.Url("/keys"), [&](auto&) { called = true; });
  scene->FindObject("TextDownloader")->DestroyImmediate();
  runner.RunFrames(30);
  EXPECT_FALSE(called);
  EXPECT_NE(TextDownloader::Instance(), nullptr);  // made again on the next read
}

}  // namespace
