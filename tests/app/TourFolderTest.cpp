// The tour's output folder: what it may clear and what it must leave.
#include "main/TourFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using LoomwingMods::App::TourFolder;

struct FolderCase {
  const char* name;
  void (*prepare)(const Testing::TempFolder& temp);  // makes temp/"out" as the user left it
  bool claimed;
  const char* survivor;  // a file under temp that must still be there; "" for none
  const char* cleared;   // an entry an earlier tour wrote that must be gone; "" for none
};

void Nothing(const Testing::TempFolder&) {}
void Empty(const Testing::TempFolder& temp) { fs::create_directories(temp / "out"); }
void UsersFolder(const Testing::TempFolder& temp) {
  Empty(temp);
  temp.Write("out/holiday.png", "photo");
}
void AFile(const Testing::TempFolder& temp) { temp.Write("out", "a file"); }
void EarlierTourAndUsersFile(const Testing::TempFolder& temp) {
  std::string problem;
  auto earlier = TourFolder::Claim(temp / "out", problem);
  std::ofstream(earlier->Entry("01_consent.png")) << "old";
  fs::create_directories(earlier->Entry("com.mojang") / "behavior_packs");
  temp.Write("out/holiday.png", "photo");
}
void ListNamingAPathOutside(const Testing::TempFolder& temp) {
  temp.Write("precious.txt", "keep");
  Empty(temp);
  temp.Write(std::string("out/") + TourFolder::kListName, "../precious.txt\n/etc\n..\n");
}

class TourFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(TourFolderTest, ClearsOnlyWhatAnEarlierTourWrote) {
  const auto& c = GetParam();
  Testing::TempFolder temp;
  c.prepare(temp);
  std::string problem;
  auto folder = TourFolder::Claim(temp / "out", problem);
  EXPECT_EQ(folder.has_value(), c.claimed) << problem;
  EXPECT_EQ(problem.empty(), c.claimed) << "a refusal says why";
  if (*c.survivor) {
    EXPECT_TRUE(fs::exists(temp / c.survivor)) << c.survivor;
  }
  if (*c.cleared) {
    EXPECT_FALSE(fs::exists(temp / c.cleared)) << c.cleared;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TourFolderTest,
    testing::Values(FolderCase{"NewFolder", Nothing, true, "", ""},
                    FolderCase{"EmptyFolder", Empty, true, "", ""},
                    FolderCase{"FolderOfTheUsers", UsersFolder, false, "out/holiday.png", ""},
                    FolderCase{"NotAFolder", AFile, false, "out", ""},
                    FolderCase{"EarlierTour", EarlierTourAndUsersFile, true, "out/holiday.png", "out/01_consent.png"},
                    FolderCase{"ListNamingPathsOutside", ListNamingAPathOutside, true, "precious.txt", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
