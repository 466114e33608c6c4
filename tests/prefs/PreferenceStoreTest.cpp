/*
 * Runs PreferenceStore against real files in a temporary folder. Most tests change a store, save
 * it, and open a second store on the same path, so that what they read back must have come from
 * disk and not from memory. The rest look at the file's exact text, at what is left in the folder,
 * and at log lines counted through LogCapture. The last group uses the process-wide store, whose
 * path follows the data folder; there the override and the instance are shared by the whole
 * process and have to be reset around each test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/log/LogCapture.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

using Platform::LogCapture;
using Platform::PreferenceStore;
using Platform::Log::Level;
using Testing::TempFolder;

class PreferenceStoreTest : public testing::Test {
 protected:
  // The path each store in a test opens; two stores made from it share nothing but the file.
  std::filesystem::path File() const { return folder / PreferenceStore::kFileName; }

  TempFolder folder;
};

// --- values and their types -------------------------------------------------------------------

TEST_F(PreferenceStoreTest, StartsEmptyWithoutAFileAndReturnsDefaults) {
  PreferenceStore store(File());
  EXPECT_FALSE(store.HasKey("sound"));
  // Without a default argument a missing number reads as 0 and a missing text as empty.
  EXPECT_EQ(store.GetInt("sound"), 0);
  EXPECT_EQ(store.GetInt("sound", 7), 7);
  EXPECT_EQ(store.GetString("lastModName"), "");
  EXPECT_EQ(store.GetString("lastModName", "none"), "none");
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_FALSE(std::filesystem::exists(File())) << "loading must not create the file";
}

TEST_F(PreferenceStoreTest, IntsAndTextsSurviveARestart) {
  {
    PreferenceStore store(File());
    store.SetInt("sound", 1);
    // The lowest int, written as a difference because 2147483648 by itself does not fit an int.
    store.SetInt("negative", -2147483647 - 1);
    store.SetString("IsAdmobNpa", "0");
    // In a raw string the backslashes are characters of the value, so saving has to escape both
    // them and the quotes, and must leave the non-ASCII letters intact.
    store.SetString("AdmobKeys", R"({"banner":"ca-app-pub-1/2","note":"ünïcödé \"quoted\"\n"})");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("sound"), 1);
  EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(reopened.GetString("IsAdmobNpa"), "0");
  EXPECT_EQ(reopened.GetString("AdmobKeys"), R"({"banner":"ca-app-pub-1/2","note":"ünïcödé \"quoted\"\n"})");
  // An empty text is a stored value: the key exists, and the caller's default is not used in its
  // place.
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
}

TEST_F(PreferenceStoreTest, EntriesAreTypedAndASetOfTheOtherTypeReplacesThem) {
  PreferenceStore store(File());
  store.SetInt("key", 5);
  EXPECT_TRUE(store.HasKey("key"));
  // A read of the wrong type gives the default, although HasKey, which ignores the type, says the
  // key is there.
  EXPECT_EQ(store.GetString("key", "text default"), "text default");

  // A key holds one entry, so the text pushes the number out. The text "5" is not converted when
  // it is read as an int.
  store.SetString("key", "5");
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetString("key"), "5");

  ASSERT_TRUE(store.Save());
  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("key", -1), -1);
  EXPECT_EQ(reopened.GetString("key"), "5");
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsKeptByteForByte) {
  // The length is given because the third byte is a NUL, at which a plain literal would end: three
  // bytes, " half " with its two spaces, and one more make 10.
  const std::string bytes("\xff\xfe\x00 half \xc3", 10);
  {
    PreferenceStore store(File());
    store.SetString("blob", bytes);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(PreferenceStore(File()).GetString("blob"), bytes);
}

TEST_F(PreferenceStoreTest, KeyThatIsNotUtf8IsRefusedWithAnError) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "is not valid UTF-8; not stored"};
  LogCapture capture;
  PreferenceStore store(File());
  // A value that is not UTF-8 can be kept in another form, but a key is refused outright, and the
  // store stays unchanged.
  store.SetInt("bad\xff", 1);
  EXPECT_FALSE(store.HasKey("bad\xff"));
  EXPECT_FALSE(store.HasUnsavedChanges());
  // One error for the SetInt; looking the same key up afterwards adds none.
  EXPECT_EQ(capture.Count(Level::Error), 1);
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeletedAfterARestart) {
  {
    PreferenceStore store(File());
    store.SetInt("sound", 1);
    store.SetString("lastModName", "castle.mcaddon");
    ASSERT_TRUE(store.Save());
    store.DeleteKey("sound");
    // Deleting a key that was not there does nothing and does not hinder the save that follows.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("sound"));
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore reopened(File());
  EXPECT_FALSE(reopened.HasKey("sound"));
  EXPECT_EQ(reopened.GetString("lastModName"), "castle.mcaddon");

  // Like any other change, DeleteAll acts in memory first and reaches the file with the next Save.
  reopened.DeleteAll();
  EXPECT_FALSE(reopened.HasKey("lastModName"));
  ASSERT_TRUE(reopened.Save());
  EXPECT_FALSE(PreferenceStore(File()).HasKey("lastModName"));
}

TEST_F(PreferenceStoreTest, OnlyRealChangesCountAsUnsaved) {
  PreferenceStore store(File());
  // Both deletions find nothing to remove, so they must not mark the store as changed.
  store.DeleteKey("absent");
  store.DeleteAll();
  EXPECT_FALSE(store.HasUnsavedChanges());
  store.SetInt("sound", 1);
  EXPECT_TRUE(store.HasUnsavedChanges());
  ASSERT_TRUE(store.Save());
  store.SetInt("sound", 1);
  EXPECT_FALSE(store.HasUnsavedChanges()) << "writing the stored value again changes nothing";
}

// --- saving ------------------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, UnsavedChangesAreLostWhenTheProcessDiesAndSavedOnesAreNot) {
  {
    // The inner scope destroys the store with changes pending. The test passes just because the
    // destructor does not save them.
    PreferenceStore store(File());
    store.SetInt("sound", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("sound", 0);
    store.SetString("lastModName", "x.mcpack");
  }  // gone without Save, as in a crash
  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("sound"), 1);
  EXPECT_FALSE(reopened.HasKey("lastModName"));
}

TEST_F(PreferenceStoreTest, ReloadDropsUnsavedChanges) {
  PreferenceStore store(File());
  store.SetInt("sound", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("sound", 0);
  // Reads the file again over the values in memory: the unsaved 0 gives way to the saved 1, and
  // the store counts as unchanged.
  store.Reload();
  EXPECT_EQ(store.GetInt("sound"), 1);
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, SaveCreatesTheMissingFolder) {
  // Two levels are missing, so creating the last folder alone would not be enough.
  auto file = folder / "nested" / "deeper" / PreferenceStore::kFileName;
  PreferenceStore store(file);
  store.SetInt("sound", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(file).GetInt("sound"), 1);
}

TEST_F(PreferenceStoreTest, FailedSaveLogsAnErrorAndKeepsTheValuesInMemory) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Preferences: could not save "};
  // A plain file takes the folder's name, so neither the folder nor a file in it can be created
  // and Save has to fail.
  folder.Write("blocker", "a file where the folder should be");
  auto file = folder / "blocker" / PreferenceStore::kFileName;
  LogCapture capture;
  // Loading from below a plain file counts as having no file yet: it logs no error and sets
  // nothing aside.
  PreferenceStore store(file);
  store.SetInt("sound", 1);

  EXPECT_FALSE(store.Save());
  EXPECT_EQ(capture.CountStartingWith("Preferences: could not save " + file.string()), 1);
  EXPECT_EQ(capture.Count(Level::Error), 1) << "a missing folder is no unreadable file";
  EXPECT_EQ(store.GetInt("sound"), 1);
  // The change stays pending after the failure, which is what lets a later Save write it.
  EXPECT_TRUE(store.HasUnsavedChanges());

  std::filesystem::remove(folder / "blocker");
  EXPECT_TRUE(store.Save()) << "the values waited in memory for a working save";
  EXPECT_EQ(PreferenceStore(file).GetInt("sound"), 1);
}

TEST_F(PreferenceStoreTest, SaveLeavesNoTemporaryFilesBehind) {
  PreferenceStore store(File());
  for (int i = 0; i < 5; ++i) {
    store.SetInt("sound", i);
    ASSERT_TRUE(store.Save());
  }
  // The empty prefix matches every name, so the list shows that the preference file is alone in
  // the folder after five saves.
  EXPECT_EQ(folder.NamesStartingWith(""), std::vector<std::string>{PreferenceStore::kFileName});
}

TEST_F(PreferenceStoreTest, LeftoverTemporaryFileOfACrashedSaveIsIgnoredAndRemoved) {
  {
    PreferenceStore store(File());
    store.SetInt("sound", 1);
    ASSERT_TRUE(store.Save());
  }
  // Named as a temporary file of this store and cut off in the middle of its JSON. The second file
  // has a similar ending but not the store's file name in front, so the clean-up must leave it.
  folder.Write(std::string(PreferenceStore::kFileName) + ".tmp-4242-0", "{\"version\":1,\"entr");
  folder.Write("unrelated.tmp-1-0", "kept");
  LogCapture capture;

  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("sound"), 1);
  // Removing the leftover is routine work and is not reported.
  EXPECT_EQ(capture.Count(Level::Warning) + capture.Count(Level::Error), 0);
  EXPECT_EQ(folder.NamesStartingWith(""), (std::vector<std::string>{PreferenceStore::kFileName, "unrelated.tmp-1-0"}));
}

// --- the file's form ---------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, FileIsIndentedJsonWithTypedEntries) {
  PreferenceStore store(File());
  store.SetInt("sound", 1);
  store.SetString("IsAdmobNpa", "0");
  ASSERT_TRUE(store.Save());
  // Keys come out in byte order, whatever the order of the calls: "entries" before "version", and
  // "IsAdmobNpa" before "sound", as capitals sort before small letters.
  EXPECT_EQ(folder.Read(PreferenceStore::kFileName),
            "{\n"
            "  \"entries\": {\n"
            "    \"IsAdmobNpa\": {\n"
            "      \"string\": \"0\"\n"
            "    },\n"
            "    \"sound\": {\n"
            "      \"int\": 1\n"
            "    }\n"
            "  },\n"
            "  \"version\": 1\n"
            "}\n");
}

TEST_F(PreferenceStoreTest, HandWrittenCompactFileIsRead) {
  // Neither the order of the keys nor the spacing matters when reading. A "bytes" entry holds two
  // hex digits a byte, so "ff00" is read as a text of two bytes.
  folder.Write(PreferenceStore::kFileName,
               R"({"version":1,"entries":{"sound":{"int":0},"IsUnityAdsConsent":{"string":"true"},)"
               R"("blob":{"bytes":"ff00"}}})");
  PreferenceStore store(File());
  EXPECT_TRUE(store.HasKey("sound"));
  // The default is 1, so the 0 can only be the stored value.
  EXPECT_EQ(store.GetInt("sound", 1), 0);
  EXPECT_EQ(store.GetString("IsUnityAdsConsent"), "true");
  EXPECT_EQ(store.GetString("blob"), std::string("\xff\x00", 2));
}

// --- the process-wide store --------------------------------------------------------------------

class ProcessWideStoreTest : public PreferenceStoreTest {
 protected:
  void SetUp() override {
    // The folder comes first, so that the instance built at the next use, after the reset, finds
    // its file there.
    Platform::DataFolder::SetOverride(folder.Path());
    PreferenceStore::ResetInstanceForTests();
  }
  void TearDown() override {
    // Drops the instance while its folder still exists, since the fixture's members are destroyed
    // after TearDown.
    PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }
};

TEST_F(ProcessWideStoreTest, LivesInTheDataFolderAndIsLoadedOnFirstUse) {
  folder.Write(PreferenceStore::kFileName, R"({"version":1,"entries":{"sound":{"int":1}}})");
  auto& store = PreferenceStore::Instance();
  EXPECT_EQ(&store, &PreferenceStore::Instance());
  EXPECT_EQ(store.FilePath(), File());
  EXPECT_EQ(store.GetInt("sound"), 1);
}

TEST_F(ProcessWideStoreTest, ResetPointsTheNextInstanceAtTheCurrentDataFolder) {
  PreferenceStore::Instance().SetInt("sound", 1);
  ASSERT_TRUE(PreferenceStore::Instance().Save());

  TempFolder other;
  Platform::DataFolder::SetOverride(other.Path());
  PreferenceStore::ResetInstanceForTests();
  EXPECT_EQ(PreferenceStore::Instance().FilePath(), other / PreferenceStore::kFileName);
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("sound"));
  // The instance points into "other", which is deleted at the end of this body and so before
  // TearDown runs.
  PreferenceStore::ResetInstanceForTests();
}

TEST_F(ProcessWideStoreTest, SaveOnExitWritesOnlyWhenThereAreUnsavedChanges) {
  PreferenceStore::SaveOnExit();  // no instance yet: nothing to do
  // Creates the instance without changing it, so the SaveOnExit below has a store but nothing to
  // write.
  PreferenceStore::Instance();
  PreferenceStore::SaveOnExit();
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, nothing written";

  PreferenceStore::Instance().SetInt("sound", 0);
  PreferenceStore::SaveOnExit();
  EXPECT_FALSE(PreferenceStore::Instance().HasUnsavedChanges());
  // Read through a separate store with a default of 1, so 0 shows that the file was written.
  EXPECT_EQ(PreferenceStore(File()).GetInt("sound", 1), 0);
}

TEST_F(ProcessWideStoreTest, OrderlyExitOfTheProcessSavesUnsavedChanges) {
  std::fflush(nullptr);  // the child must not print the parent's buffered output again
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child builds an instance of its own rather than working with anything copied from the
    // parent.
    PreferenceStore::ResetInstanceForTests();
    PreferenceStore::Instance().SetInt("sound", 1);
    PreferenceStore::Instance().SetString("lastModName", "exit.mcaddon");
    // std::exit runs the exit handlers, on which the saving depends; _exit would skip them. It
    // does not unwind the stack, so the child does not destroy its copy of the fixture and the
    // folder stays for the parent.
    std::exit(0);
  }
  int status = 0;
  // The parent has to wait, or it could read the file before the child has written it.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  PreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("sound"), 1);
  EXPECT_EQ(reopened.GetString("lastModName"), "exit.mcaddon");
}

}  // namespace
