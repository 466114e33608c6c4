#pragma once
// A loopback server with the routes the HTTP tests use, and the client's settings restored
// after every test.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/LoopbackServer.h"
#include "platform/net/HttpSettings.h"

namespace NetTests {

// The slow route sends kSlowChunks chunks of kSlowChunkBytes with a pause before each.
inline constexpr std::size_t kSlowChunks = 8;
inline constexpr std::size_t kSlowChunkBytes = 1024;
inline constexpr int kSlowPauseMs = 40;
inline constexpr std::size_t kBigBodyBytes = 4096;
inline constexpr const char* kHelloBody = "Hello, loopback";

class HttpFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Url(const std::string& path) const { return server_.Url(path); }
  void SetMaxBodyBytes(std::uint64_t bytes);

  Testing::LoopbackServer server_;

 private:
  void AddRoutes();
  Platform::HttpSettings savedSettings_;
};

}  // namespace NetTests
