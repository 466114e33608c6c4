// The monkey on the real scene: a short fixed run here; LW_MONKEY_EVENTS (a count),
// LW_MONKEY_SECONDS (real time) and LW_MONKEY_SEED make the long runs of scripts/fuzz.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/Monkey.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

TEST(Monkey, RandomInputNeverLogsAnErrorAndBackAlwaysLeadsToTheMainMenu) {
  // The rule is "no error": warnings are what random ad outcomes and refused taps produce.
  Testing::ExpectLog anyWarning{Platform::Log::Level::Warning, ""};
  // The renderer finds the pictures beside the program unless told where they are.
  Testing::ScopedEnv assets("LOOMWING_ASSETS", LW_ASSETS_DIR);
  Testing::TempFolder folder;
  Testing::MonkeyOptions options;
  options.seed = FromEnvironment("LW_MONKEY_SEED", 20261224);
  options.events = FromEnvironment("LW_MONKEY_EVENTS", 1000);
  options.wallSeconds = static_cast<double>(FromEnvironment("LW_MONKEY_SECONDS", 0));
  options.folder = folder.Path();
  options.assetsRoot = LW_ASSETS_DIR;

  const auto result = Testing::Monkey(options).Run();
  std::cout << "monkey: " << result.events << " events in " << result.episodes << " episodes, " << result.rounds
            << " rounds, seed " << options.seed << "; largest cache " << result.largestCache
            << " items, largest scene " << result.largestObjectCount << " objects" << std::endl;
  EXPECT_EQ(result.failure, "");
}

}  // namespace
