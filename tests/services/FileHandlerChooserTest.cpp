// The desktop's choice of the application an add-on file goes to, in a temporary set of XDG
// folders (the user's and a system-wide one) with desktop entries, mimeapps.list files and a
// small MIME database written as the desktop's tools write them: the game's launcher first,
// wherever it is and whatever the defaults say, never our own entry, and no choice at all when
// only an archive manager is left. Also how an entry's Exec line becomes a command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DesktopEntry.h"
#include "platform/services/FileHandlerChooser.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

class DesktopFolders : public ::testing::Test {
 public:
  DesktopFolders()
      : home_("HOME", (root / "home").string()),
        dataHome_("XDG_DATA_HOME", (root / "home/.local/share").string()),
        dataDirs_("XDG_DATA_DIRS", (root / "system").string()),
        configHome_("XDG_CONFIG_HOME", (root / "home/.config").string()),
        configDirs_("XDG_CONFIG_DIRS", (root / "etc").string()),
        desktop_("XDG_CURRENT_DESKTOP", ""),
        path_("PATH", (root / "bin").string()) {
    Write("home/.local/share/mime/globs2", "# written by update-mime-database\n50:application/x-mcaddon:*.mcaddon\n");
    Write("home/.local/share/mime/subclasses", "application/x-mcaddon application/zip\n");
    Write("system/mime/globs2", "50:application/zip:*.zip\n");
    Entry("home", "com.loomwing.mods.desktop", "loomwing-mods %f", "application/x-mcaddon;");
    Write("Dragon Flight.mcaddon", std::string("PK\x03\x04", 4));
  }

  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << text;
  }
  // A desktop entry in the user's ("home") or the system's applications folder.
  void Entry(const std::string& where, const std::string& id, const std::string& exec, const std::string& types,
             const std::string& more = "") {
    const std::string folder = where == "home" ? "home/.local/share/applications/" : "system/applications/";
    Write(folder + id, "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" + exec + "\nMimeType=" + types +
                           "\n" + more);
  }
  void Launcher(const std::string& where) { Entry(where, "mcpelauncher-ui-qt.desktop", "mcpelauncher-ui-qt %U", "application/zip"); }
  void ArchiveManager() { Entry("system", "org.gnome.FileRoller.desktop", "file-roller %U", "application/zip;application/x-tar;"); }
  void UserList(const std::string& text) { Write("home/.config/mimeapps.list", text); }
  void Program(const std::string& name) {
    Write("bin/" + name, "#!/bin/sh\n");
    fs::permissions(root / "bin" / name, fs::perms::owner_all);
  }
  std::string File() const { return (root / "Dragon Flight.mcaddon").string(); }
  std::string Bin(const std::string& name) const { return (root / "bin" / name).string(); }

  Testing::TempFolder root;

 private:
  Testing::ScopedEnv home_, dataHome_, dataDirs_, configHome_, configDirs_, desktop_, path_;
};

TEST_F(DesktopFolders, TheGameLauncherGetsTheFileAheadOfEveryOtherHandlerAndNeverUs) {
  const struct {
    const char* what;
    std::function<void(DesktopFolders&)> arrange;
    const char* desktopId;  // empty: a program on PATH; none: no choice
    std::function<Words(const DesktopFolders&)> command;
  } cases[] = {
      {"the launcher system-wide", [](DesktopFolders& t) { t.Launcher("system"); }, "mcpelauncher-ui-qt.desktop",
       [](const DesktopFolders& t) { return Words{"mcpelauncher-ui-qt", t.File()}; }},
      {"the launcher in the home folder, an archive manager system-wide",
       [](DesktopFolders& t) { t.Launcher("home"), t.ArchiveManager(); }, "mcpelauncher-ui-qt.desktop",
       [](const DesktopFolders& t) { return Words{"mcpelauncher-ui-qt", t.File()}; }},
      {"we are the user's default for add-ons, an archive manager for zip",
       [](DesktopFolders& t) {
         t.Launcher("system"), t.ArchiveManager();
         t.UserList("[Default Applications]\napplication/x-mcaddon=com.loomwing.mods.desktop\n"
                    "application/zip=org.gnome.FileRoller.desktop;\n");
       },
       "mcpelauncher-ui-qt.desktop", [](const DesktopFolders& t) { return Words{"mcpelauncher-ui-qt", t.File()}; }},
      {"no MIME package knows the name: a zip archive all the same",
       [](DesktopFolders& t) { t.Write("home/.local/share/mime/globs2", ""), t.Launcher("system"); },
       "mcpelauncher-ui-qt.desktop", [](const DesktopFolders& t) { return Words{"mcpelauncher-ui-qt", t.File()}; }},
      {"the launcher's Flatpak",
       [](DesktopFolders& t) {
         t.Entry("system", "io.mrarm.mcpelauncher.desktop",
                 "/usr/bin/flatpak run --branch=stable --command=mcpelauncher-ui-qt io.mrarm.mcpelauncher --file-forwarding @@u %U @@",
                 "application/zip;");
       },
       "io.mrarm.mcpelauncher.desktop",
       [](const DesktopFolders& t) {
         return Words{"/usr/bin/flatpak", "run", "--branch=stable", "--command=mcpelauncher-ui-qt", "io.mrarm.mcpelauncher",
                      "--file-forwarding", "@@u", t.File(), "@@"};
       }},
      {"the launcher's program only: its import command line", [](DesktopFolders& t) { t.Program("mcpelauncher-ui-qt"); },
       "", [](const DesktopFolders& t) { return Words{t.Bin("mcpelauncher-ui-qt"), t.File()}; }},
      {"the game client only: its --import-file-path", [](DesktopFolders& t) { t.Program("mcpelauncher-client"); }, "",
       [](const DesktopFolders& t) { return Words{t.Bin("mcpelauncher-client"), "--import-file-path", t.File()}; }},
      {"a launcher entry that takes no file: its program instead",
       [](DesktopFolders& t) {
         t.Entry("system", "mcpelauncher-ui-qt.desktop", "mcpelauncher-ui-qt -name mcpelauncher", "application/zip;");
         t.Program("mcpelauncher-ui-qt");
       },
       "", [](const DesktopFolders& t) { return Words{t.Bin("mcpelauncher-ui-qt"), t.File()}; }},
      {"another application for add-ons, no launcher",
       [](DesktopFolders& t) { t.ArchiveManager(), t.Entry("system", "other.desktop", "other-installer %f", "application/x-mcaddon;"); },
       "other.desktop", [](const DesktopFolders& t) { return Words{"other-installer", t.File()}; }},
      {"only an archive manager", [](DesktopFolders& t) { t.ArchiveManager(); }, nullptr, nullptr},
      {"the launcher hidden", [](DesktopFolders& t) { t.Entry("system", "mcpelauncher-ui-qt.desktop", "mcpelauncher-ui-qt %U", "application/zip", "Hidden=true\n"); },
       nullptr, nullptr},
      {"the launcher's zip association removed by the user",
       [](DesktopFolders& t) {
         t.Launcher("system");
         t.UserList("[Removed Associations]\napplication/zip=mcpelauncher-ui-qt.desktop;\n");
       },
       nullptr, nullptr},
      {"the same removal written with spaces around '=' (as desktops may write it)",
       [](DesktopFolders& t) {
         t.Launcher("system");
         t.UserList("# edited by hand\n[Removed Associations]\napplication/zip = mcpelauncher-ui-qt.desktop;\n");
       },
       nullptr, nullptr},
      {"a user's entry of our id hides nothing of the launcher's",
       [](DesktopFolders& t) { t.Launcher("system"), t.Entry("home", "com.loomwing.mods.desktop", "loomwing-mods %f", "application/zip;"); },
       "mcpelauncher-ui-qt.desktop", [](const DesktopFolders& t) { return Words{"mcpelauncher-ui-qt", t.File()}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root / "system/applications");
    fs::remove_all(root / "bin");
    fs::remove(root / "home/.config/mimeapps.list");
    fs::remove_all(root / "home/.local/share/applications");
    Entry("home", "com.loomwing.mods.desktop", "loomwing-mods %f", "application/x-mcaddon;");
    Write("home/.local/share/mime/globs2", "50:application/x-mcaddon:*.mcaddon\n");
    c.arrange(*this);
    const auto choice = Platform::DesktopHandlerChooser().Choose(File());
    if (!c.desktopId) {
      ASSERT_FALSE(choice.handler) << choice.handler->Describe();
      EXPECT_EQ(choice.reason.rfind(Platform::IFileHandlerChooser::kNotFoundPrefix, 0), 0u) << choice.reason;
      continue;
    }
    ASSERT_TRUE(choice.handler) << choice.reason;
    EXPECT_EQ(choice.handler->desktopId, c.desktopId);
    EXPECT_EQ(choice.handler->command, c.command(*this));
  }
}

TEST(DesktopEntryCommand, TheExecLineBecomesTheWordsTheDesktopWouldStart) {
  Testing::TempFolder folder;
  const std::string file = "/home/me/My Add-ons/Dragon \"1\".mcaddon";
  const struct {
    const char* exec;
    std::optional<Words> command;
  } cases[] = {
      {"game %f", Words{"game", file}},
      {"\"/opt/My Launcher/run\" --open=%u", Words{"/opt/My Launcher/run", "--open=" + file}},
      {"game %i %c %k 100%% %U", Words{"game", "--icon", "game-icon", "Game", (folder / "game.desktop").string(), "100%", file}},
      {R"(game "say \"hi\" \$HOME \\ \`x\`" %F)", Words{"game", R"(say "hi" $HOME \ `x`)", file}},
      {"game %d %D %n %N %v %m %f", Words{"game", file}},
      {"game --no-file", std::nullopt},
      {"game %z %f", std::nullopt},
      {"game \"unclosed %f", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exec);
    folder.Write("game.desktop", std::string("[Desktop Entry]\nType=Application\nName=Game\nIcon=game-icon\nExec=") +
                                     c.exec + "\n[Desktop Action Other]\nExec=other %f\n");
    auto entry = Platform::DesktopEntry::Read(folder / "game.desktop", "game.desktop");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->CommandFor(file), c.command);
  }
}

}  // namespace
