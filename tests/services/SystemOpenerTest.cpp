// The desktop's system opener with real child processes: an add-on file is handed to the
// handler its chooser picks, started as the desktop starts an entry (a recording program gets
// exactly the file); no handler, or one that cannot be started, reaches the failure callback at
// once with the reason, and nothing is left running. An address goes to xdg-open, whose failure
// reaches its callback on the main thread in the opener's words.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/services/SystemOpener.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Answers with the handler it was given, or none.
class FixedChooser final : public Platform::IFileHandlerChooser {
 public:
  explicit FixedChooser(std::optional<Platform::FileHandler> handler) : handler_(std::move(handler)) {}
  Platform::HandlerChoice Choose(const fs::path&) const override {
    if (handler_) return {handler_, {}};
    return {std::nullopt, std::string(kNotFoundPrefix) + ": nothing here"};
  }

 private:
  std::optional<Platform::FileHandler> handler_;
};

std::optional<std::string> OpenWith(std::optional<Platform::FileHandler> handler, const std::string& file) {
  std::optional<std::string> reported;
  Platform::DesktopOpener(std::make_shared<FixedChooser>(std::move(handler)))
      .OpenFile(file, [&](const std::string& reason) { reported = reason; });
  return reported;
}

TEST(DesktopOpener, TheChosenHandlerIsStartedWithTheFileAndNothingElse) {
  Testing::TempFolder folder;
  // The program writes its words into a pipe the test reads: no waiting on a clock.
  const fs::path pipe = folder / "words";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  folder.Write("launcher", "#!/bin/sh\nfor word in \"$@\"; do printf '[%s]' \"$word\"; done >\"" + pipe.string() + "\"\n");
  fs::permissions(folder / "launcher", fs::perms::owner_all);
  const std::string file = "/tmp/My Add-ons/Dragon $HOME;.mcaddon";
  Testing::ExpectLog handing{Platform::Log::Level::Info, "Opener: handing " + file + " to Game launcher"};
  auto reported = OpenWith(Platform::FileHandler{"Game launcher", "game.desktop", {(folder / "launcher").string(), file}, true},
                           file);
  std::ifstream words(pipe);
  std::string received((std::istreambuf_iterator<char>(words)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(reported) << *reported;
  EXPECT_EQ(received, "[" + file + "]");
}

TEST(DesktopOpener, NoHandlerOrOneThatCannotStartIsReportedAtOnce) {
  const struct {
    const char* what;
    std::optional<Platform::FileHandler> handler;
    const char* reason;
  } cases[] = {
      {"no handler", std::nullopt, "the game's launcher was not found: nothing here"},
      {"a missing program", Platform::FileHandler{"Game launcher", "game.desktop", {"/nonexistent/launcher", "/tmp/a.mcpack"}, true},
       "the system opener cannot start Game launcher (/nonexistent/launcher: No such file or directory)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::ExpectLog expected{Platform::Log::Level::Warning, std::string("Opener: ") + c.reason};
    EXPECT_EQ(OpenWith(c.handler, "/tmp/a.mcpack"), c.reason);
  }
}

TEST(DesktopOpener, ARelativePathIsNeverHandedOn) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "refused a file path that is not absolute"};
  auto reported = OpenWith(Platform::FileHandler{"Game launcher", "game.desktop", {"/bin/true", "-rf"}, true}, "-rf");
  ASSERT_TRUE(reported);
  EXPECT_NE(reported->find("not absolute"), std::string::npos);
}

// An xdg-open of the test's own on PATH, and the main thread's queue it reports to.
class DesktopOpenerFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::SetWakeup([this] {
      std::lock_guard lock(mutex);
      posted = true;
      wake.notify_all();
    });
  }
  void TearDown() override {
    Platform::MainThreadDispatcher::SetWakeup({});
    Platform::MainThreadDispatcher::Clear();
  }
  // An xdg-open on PATH that ends with `status`.
  void FakeXdgOpen(int status) {
    bin.Write("xdg-open", "#!/bin/sh\nexit " + std::to_string(status) + "\n");
    fs::permissions(bin.Path() / "xdg-open", fs::perms::owner_all);
  }
  // Waits (bounded) for the opener's thread to post its report, then runs it here.
  void RunReport() {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, std::chrono::seconds(20), [this] { return posted; });
    lock.unlock();
    Platform::MainThreadDispatcher::RunPending();
  }

  Testing::TempFolder bin;
  std::mutex mutex;
  std::condition_variable wake;
  bool posted = false;
};

// A web address that cannot be opened reaches its callback too, so a link the device cannot
// open can say so.
TEST_F(DesktopOpenerFailure, AnAddressThatCannotBeOpenedReachesItsCallbackToo) {
  FakeXdgOpen(4);
  Testing::ScopedEnv path("PATH", bin.Path().string().c_str());
  {
    Testing::ExpectLog expected{Platform::Log::Level::Warning, "the system opener has no app that opens this file"};
    std::optional<std::string> reported;
    Platform::DesktopOpener().OpenUrl("https://example.org/policy", [&](const std::string& reason) { reported = reason; });
    RunReport();
    EXPECT_EQ(reported, "the system opener has no app that opens this file");
  }
  Testing::ExpectLog refused{Platform::Log::Level::Warning, "refused an address that is not http, https or mailto"};
  std::optional<std::string> reported;
  Platform::DesktopOpener().OpenUrl("javascript:alert(1)", [&](const std::string& reason) { reported = reason; });
  EXPECT_TRUE(reported.has_value()) << "refused at once";
}

}  // namespace
