#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/ModFileName.h"

namespace {

using LoomwingMods::Install::IsPlainFileName;

TEST(ModFileName, OnlyAPlainFileNameStaysInItsFolder) {
  struct Case {
    std::string name;
    bool plain;
  };
  const std::vector<Case> cases{
      {"loomwing_glowing_ores.mcpack", true},
      {"Dragon Flight (2).mcaddon", true},
      {"names..with..dots.mcpack", true},
      {"ünïcödé.mcworld", true},
      {"", false},
      {".", false},
      {"..", false},
      {".hidden.mcpack", false},
      {"../escape.mcpack", false},
      {"sub/folder.mcpack", false},
      {"/absolute.mcpack", false},
      {"back\\slash.mcpack", false},
      {"trailing/", false},
      {std::string("nul\0inside.mcpack", 17), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "'" << c.name << "'";
}

}  // namespace
