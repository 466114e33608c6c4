/*
 * Checks what PreferenceStore does when something it cannot read sits at its path. One table lists
 * the broken contents, and two parameterised tests run over it: the first looks at the warning,
 * the renamed file and the empty store, the second at saving and reopening afterwards. Two single
 * tests cover two broken files in a row and a file that breaks while a store is open. In each of
 * them the old bytes must survive under a name that starts with the file's name and ".corrupt-".
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

using Platform::LogCapture;
using Platform::PreferenceStore;
using Platform::Log::Level;
using Testing::TempFolder;

const std::string kFileName = PreferenceStore::kFileName;
// Built from kFileName, so it has to stay below it: within a file such constants are initialised
// from top to bottom.
const std::string kAsidePrefix = kFileName + ".corrupt-";

struct UnreadableCase {
  const char* name;
  std::string bytes;         // the file's content; unused when the path is a folder
  bool folderInPlace;        // a folder sits where the file belongs
  const char* reasonPart;    // text the warning must carry to say what is wrong
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }

// One bad entry makes the whole file unreadable, and the warning then names that entry in quotes.
// 2147483648 is one more than the largest int. An empty file has a reason of its own, while one
// with only whitespace fails in the parser. The length 12 keeps the garbage whole despite its
// leading NUL.
const UnreadableCase kCases[] = {
    {"GarbageBytes", std::string("\x00\xff\x13garbage\xfe\x7f", 12), false, "parse error"},
    {"TruncatedJson", R"({"version":1,"entries":{"sound":{"int":1},"IsAdmobNpa":{"str)", false, "parse error"},
    {"EmptyFile", "", false, "the file is empty"},
    {"OnlyWhitespace", "  \n", false, "parse error"},
    {"NotAnObject", "[1,2,3]", false, "not a JSON object"},
    {"VersionIsText", R"({"version":"1","entries":{}})", false, "version"},
    {"UnknownVersion", R"({"version":2,"entries":{"sound":{"int":1}}})", false, "unknown version 2"},
    {"EntriesIsAList", R"({"version":1,"entries":[{"sound":1}]})", false, "entries"},
    {"EntriesMissing", R"({"version":1})", false, "entries"},
    {"IntHoldsText", R"({"version":1,"entries":{"sound":{"int":"one"}}})", false, "\"sound\""},
    {"IntHoldsFraction", R"({"version":1,"entries":{"sound":{"int":1.5}}})", false, "\"sound\""},
    {"IntOutOfRange", R"({"version":1,"entries":{"sound":{"int":2147483648}}})", false, "\"sound\""},
    {"StringHoldsNumber", R"({"version":1,"entries":{"IsAdmobNpa":{"string":0}}})", false, "\"IsAdmobNpa\""},
    {"EntryWithTwoTypes", R"({"version":1,"entries":{"sound":{"int":1,"string":"1"}}})", false, "\"sound\""},
    {"UnknownType", R"({"version":1,"entries":{"sound":{"float":1.0}}})", false, "\"sound\""},
    {"BytesNotHex", R"({"version":1,"entries":{"blob":{"bytes":"zz"}}})", false, "\"blob\""},
    {"BareValue", R"({"version":1,"entries":{"sound":1}})", false, "\"sound\""},
    {"FolderInPlace", "inner file of the folder", true, "a folder, not a file"},
};

class UnreadableFileTest : public testing::TestWithParam<UnreadableCase> {
 protected:
  // Every case starts from an unreadable file.
  Testing::ExpectLog unreadable{Platform::Log::Level::Warning, "is unreadable ("};

  // A folder in place gets an inner file, so that the test can tell whether its content moved
  // along with it.
  void PlaceUnreadableFile() const {
    const auto& c = GetParam();
    if (!c.folderInPlace) return folder.Write(kFileName, c.bytes);
    std::filesystem::create_directory(folder / kFileName);
    folder.Write(kFileName + "/inner", c.bytes);
  }

  // Compares the bytes under the new name with those placed, looking inside when a folder was
  // moved.
  void ExpectKeptAside(const std::string& asideName) const {
    const auto& c = GetParam();
    if (c.folderInPlace) {
      EXPECT_EQ(folder.Read(asideName + "/inner"), c.bytes);
    } else {
      EXPECT_EQ(folder.Read(asideName), c.bytes);
    }
  }

  std::filesystem::path File() const { return folder / kFileName; }

  TempFolder folder;
};

TEST_P(UnreadableFileTest, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
  PlaceUnreadableFile();
  // Starts before the store is built, because the constructor does the loading and logs the
  // warning.
  LogCapture capture;

  PreferenceStore store(File());

  auto warnings = capture.TextsStartingWith("Preferences: " + File().string() + " is unreadable (");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(capture.Count(Level::Warning), 1);
  EXPECT_NE(warnings[0].find(GetParam().reasonPart), std::string::npos) << warnings[0];
  auto aside = folder.NamesStartingWith(kAsidePrefix);
  ASSERT_EQ(aside.size(), 1u);
  // The warning must give the actual new name, so that a user can find the old file.
  EXPECT_NE(warnings[0].find("moved aside to " + aside[0] + "; starting empty"), std::string::npos) << warnings[0];
  ExpectKeptAside(aside[0]);

  EXPECT_FALSE(std::filesystem::exists(File()));
  // Nothing is rescued from a file that was refused: the UnknownVersion case holds a well-formed
  // "sound" of 1, and that is dropped too.
  EXPECT_FALSE(store.HasKey("sound"));
  EXPECT_FALSE(store.HasKey("IsAdmobNpa"));
  EXPECT_FALSE(store.HasKey("blob"));
  // Starting empty is not a change, so no save is due until a value is set.
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_P(UnreadableFileTest, NextSaveWritesAFreshValidFileAndKeepsTheOldBytesAside) {
  PlaceUnreadableFile();
  PreferenceStore store(File());
  store.SetInt("sound", 1);
  ASSERT_TRUE(store.Save());

  // Capturing starts after the first store has given its warning, so the zero below concerns the
  // reopening alone.
  LogCapture capture;
  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("sound"), 1);
  EXPECT_EQ(capture.Count(Level::Warning) + capture.Count(Level::Error), 0);
  auto aside = folder.NamesStartingWith(kAsidePrefix);
  // Still one: neither the save nor the reopening set a second file aside.
  ASSERT_EQ(aside.size(), 1u);
  ExpectKeptAside(aside[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(UnreadableFile, ASecondUnreadableFileDoesNotReplaceTheFirstOneSetAside) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "is unreadable ("};
  TempFolder folder;
  folder.Write(kFileName, "first broken");
  PreferenceStore first(folder / kFileName);
  // The first store has moved its broken file away, so this write makes a new file at the same
  // path.
  folder.Write(kFileName, "second broken");
  PreferenceStore second(folder / kFileName);

  auto aside = folder.NamesStartingWith(kAsidePrefix);
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{folder.Read(aside[0]), folder.Read(aside[1])};
  // Sorted because the names set aside need not follow the order in which the files broke.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken", "second broken"}));
}

TEST(UnreadableFile, ReloadSetsAsideAFileThatBrokeMeanwhile) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "is unreadable ("};
  TempFolder folder;
  PreferenceStore store(folder / kFileName);
  store.SetInt("sound", 1);
  ASSERT_TRUE(store.Save());
  folder.Write(kFileName, "{broken");

  LogCapture capture;
  // Goes the same way as loading at construction. The saved 1 is also gone from memory, as the
  // store now starts empty.
  store.Reload();
  EXPECT_FALSE(store.HasKey("sound"));
  EXPECT_EQ(capture.Count(Level::Warning), 1);
  auto aside = folder.NamesStartingWith(kAsidePrefix);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(folder.Read(aside[0]), "{broken");
}

}  // namespace
