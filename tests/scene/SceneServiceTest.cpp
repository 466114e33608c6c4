#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneService.h"
#include "support/SceneFixture.h"

namespace {

std::vector<std::string> events;

struct Counter : Platform::SceneService {
  explicit Counter(Platform::Scene&) { events.push_back("counter made"); }
  ~Counter() override { events.push_back("counter gone"); }
  int value = 0;
};

struct Watcher : Platform::Component {
  void OnDestroy() override {
    events.push_back("watcher destroyed, counter " + std::to_string(GetScene().Service<Counter>().value));
  }
};

TEST(SceneServices, AreMadeOnceOnFirstUseAndOutliveTheSceneObjects) {
  events.clear();
  {
    Testing::SceneFixture fixture;
    fixture.Create("w").AddComponent<Watcher>();
    fixture.scene->Start();
    EXPECT_EQ(fixture.scene->FindService<Counter>(), nullptr);
    fixture.scene->Service<Counter>().value = 7;
    EXPECT_EQ(fixture.scene->Service<Counter>().value, 7);
    EXPECT_EQ(fixture.scene->FindService<Counter>(), &fixture.scene->Service<Counter>());
  }
  EXPECT_EQ(events, (std::vector<std::string>{"counter made", "watcher destroyed, counter 7", "counter gone"}));
}

}  // namespace
