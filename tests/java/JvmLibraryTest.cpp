// The bridge does not link libjvm: a program that uses it but never calls Java never maps it.
// (This binary links the bridge and makes no Java call.)
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/java/JavaVm.h"

namespace {

TEST(JvmLibrary, IsNotLoadedUntilTheFirstJavaCall) {
  EXPECT_FALSE(Platform::Java::JavaVm::IsStarted());
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    EXPECT_EQ(line.find("libjvm"), std::string::npos) << line;
  }
}

}  // namespace
