// The bounded cache behind the text, shape and image textures, in draws (virtual frames).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/render/LruCache.h"

namespace {

using Platform::Render::LruCache;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the cache with string values and made-up byte sizes, so eviction can be read off as a
// list of released keys. Add sets the draw number before each insert, since a use is stamped with
// the draw marked last.
class LruCacheTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kBudget = 100;
  static constexpr std::uint64_t kKeepFrames = 10;

  // Adds `key` (its value is the key) of `bytes` in draw `frame`.
  void Add(const std::string& key, std::size_t bytes, std::uint64_t frame) {
    cache.MarkFrame(frame);
    cache.FindOrInsert(key, [&] { return std::pair{key, bytes}; });
  }
  // Looking up counts as a use: it makes the entry more recent, so a check made here can change
  // what is evicted next.
  bool Holds(const std::string& key) { return cache.Find(key) != nullptr; }

  std::vector<std::string> released;
  // Declared after released, so it is destroyed first: the cache still calls this callback for
  // what it holds when it goes.
  LruCache<std::string> cache{kBudget, kKeepFrames, [this](std::string& value) { released.push_back(value); }};
};

TEST_F(LruCacheTest, PastItsBudgetTheLeastRecentlyUsedGoFirst) {
  Add("a", 40, 1);
  Add("b", 40, 2);
  cache.MarkFrame(3);
  ASSERT_TRUE(Holds("a"));  // now more recent than b
  // 40 + 40 + 40 is 120, past 100; dropping b alone brings it to 80.
  Add("c", 40, 4);
  EXPECT_THAT(released, ElementsAre("b"));
  EXPECT_EQ(cache.Bytes(), 80u);
  EXPECT_TRUE(Holds("a"));
  EXPECT_TRUE(Holds("c"));
}

TEST_F(LruCacheTest, WhatTheCurrentDrawUsesStaysEvenPastTheBudgetUntilALaterDraw) {
  Add("a", 60, 1);
  Add("b", 60, 1);
  Add("c", 60, 1);
  EXPECT_THAT(released, IsEmpty());
  EXPECT_EQ(cache.Bytes(), 180u);
  // In draw 2 the three older entries may go: 190 bytes fall to 130 without a and to 70 without b,
  // which fits, so c stays.
  Add("d", 10, 2);
  EXPECT_THAT(released, ElementsAre("a", "b"));
  EXPECT_LE(cache.Bytes(), kBudget);
}

TEST_F(LruCacheTest, FindingAnEntryAgainAddsNothing) {
  Add("a", 40, 1);
  Add("a", 40, 2);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Bytes(), 40u);
}

TEST_F(LruCacheTest, TrimDropsWhatNoDrawUsedForAWhileExceptWhatItIsToldToKeep) {
  Add("old", 1, 1);
  Add("kept", 1, 1);
  Add("recent", 1, 8);
  // Draw 12: old and kept were last used 11 draws ago, more than the 10 allowed, while recent was
  // used 4 draws ago.
  cache.MarkFrame(1 + kKeepFrames + 1);
  cache.Trim([](const std::string& value) { return value == "kept"; });
  EXPECT_THAT(released, ElementsAre("old"));
  EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(LruCacheTest, AManyLookedLabelStaysWithinTheBudgetOverALongRun) {
  // A label tweened in size makes a new look every draw.
  for (std::uint64_t frame = 1; frame <= 10000; ++frame) {
    Add("look " + std::to_string(frame), 7, frame);
    ASSERT_LE(cache.Bytes(), kBudget) << "draw " << frame;
  }
  // 14 looks of 7 bytes make 98; a fifteenth would make 105.
  EXPECT_EQ(cache.Size(), kBudget / 7);
}

TEST(LruCache, ReleasesEverythingItHoldsWhenItGoes) {
  std::vector<std::string> released;
  {
    LruCache<std::string> cache{100, 10, [&](std::string& value) { released.push_back(value); }};
    cache.FindOrInsert("a", [] { return std::pair{std::string("a"), std::size_t{1}}; });
    cache.FindOrInsert("b", [] { return std::pair{std::string("b"), std::size_t{1}}; });
  }
  EXPECT_THAT(released, testing::UnorderedElementsAre("a", "b"));
}

}  // namespace
