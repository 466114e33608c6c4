#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/Analytics.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/DataFolder.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsEvents : public ::testing::Test {
 protected:
  void SetUp() override { Platform::Analytics::SetFolder(folder / "data"); }
  void TearDown() override { Platform::Analytics::ClearFolder(); }
  std::vector<nlohmann::json> ReadLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(Platform::Analytics::FilePath());
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  Testing::TempFolder folder;
};

TEST_F(AnalyticsEvents, EachEventIsOneJsonLineWithAnUtcTimeInTheDataFolder) {
  const std::vector<std::string> names{
      "Load failed: Rewarded_Android NO_FILL No fill",
      "quote \" backslash \\ newline \n tab \t",
      "Привет",
  };
  for (const auto& name : names) Platform::Analytics::SendEvent(name);
  EXPECT_EQ(Platform::Analytics::FilePath(), folder / "data" / "analytics.jsonl");
  auto lines = ReadLines();
  ASSERT_EQ(lines.size(), names.size());
  const std::regex iso8601(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(lines[i]["event"], names[i]);
    EXPECT_TRUE(std::regex_match(lines[i]["time"].get<std::string>(), iso8601)) << lines[i]["time"];
    EXPECT_EQ(lines[i].size(), 2u);
  }
}

TEST_F(AnalyticsEvents, EventsFromSeveralThreadsAreWholeLines) {
  std::vector<std::thread> senders;
  for (int t = 0; t < 4; ++t) {
    senders.emplace_back([t] {
      for (int i = 0; i < 25; ++i) Platform::Analytics::SendEvent("event " + std::to_string(t));
    });
  }
  for (auto& sender : senders) sender.join();
  EXPECT_EQ(ReadLines().size(), 100u);
}

TEST_F(AnalyticsEvents, AnUnwritableFolderGetsAWarningAndNothingElse) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "Analytics: cannot write to "};
  folder.Write("a-file", "x");
  Platform::Analytics::SetFolder(folder / "a-file" / "below");
  Platform::LogCapture log;
  Platform::Analytics::SendEvent("lost");
  EXPECT_EQ(log.CountStartingWith("Analytics: cannot write to "), 1);
}

TEST(AnalyticsFolder, FollowsTheAppsDataFolderUnlessSetOwnOne) {
  Platform::Analytics::ClearFolder();
  Platform::DataFolder::SetOverride("/tmp/lw-data");
  EXPECT_EQ(Platform::Analytics::FilePath(), fs::path("/tmp/lw-data") / "analytics.jsonl");
  Platform::Analytics::SetFolder("/tmp/lw-analytics");
  EXPECT_EQ(Platform::Analytics::Folder(), fs::path("/tmp/lw-analytics"));
  Platform::Analytics::ClearFolder();
  Platform::DataFolder::ClearOverride();
  EXPECT_EQ(Platform::Analytics::Folder(), Platform::DataFolder::Path());
}

}  // namespace
