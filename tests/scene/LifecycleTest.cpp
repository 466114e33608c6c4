#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/scene/Ref.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"

namespace {

using Platform::Component;
using Platform::Ref;
using Platform::SceneObject;

std::vector<std::string> journal;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void OnCreate() override { journal.push_back(tag_ + ".create"); }
  void OnEnable() override { journal.push_back(tag_ + ".enable"); }
  void OnStart() override { journal.push_back(tag_ + ".start"); }
  void OnFrame() override { journal.push_back(tag_ + ".frame"); }
  void OnDisable() override { journal.push_back(tag_ + ".disable"); }
  void OnDestroy() override { journal.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

class SceneLifecycle : public ::testing::Test, public Testing::SceneFixture {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(SceneLifecycle, StartUpRunsCreationThenStartupHookThenStartsOnFirstFrame) {
  Create("a").AddComponent<Recorder>("a");
  auto& hidden = Create("b");
  hidden.AddComponent<Recorder>("b");
  hidden.SetActive(false);
  scene->AddStartupHook([] { journal.push_back("startup"); });

  scene->Start();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "b.create", "startup"}));

  journal.clear();
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.frame"}));

  journal.clear();
  hidden.SetActive(true);
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.enable", "b.start", "a.frame", "b.frame"}));
}

TEST_F(SceneLifecycle, ComponentsAddedLaterAreCreatedAtOnceAndStartNextFrame) {
  scene->Start();
  auto& object = Create("late");
  object.AddComponent<Recorder>("late");
  EXPECT_EQ(journal, (std::vector<std::string>{"late.create", "late.enable"}));
  runner.Step();
  EXPECT_EQ(journal.back(), "late.frame");
  EXPECT_EQ(journal[2], "late.start");
}

TEST_F(SceneLifecycle, DeactivatingAParentDisablesTheWholeTree) {
  auto& parent = Create("parent");
  auto& child = Create("child", &parent);
  child.AddComponent<Recorder>("child");
  scene->Start();
  runner.Step();
  journal.clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"child.disable"}));

  journal.clear();
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.enable"}));
}

TEST_F(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameAndImmediateDoesNot) {
  auto& later = Create("later");
  later.AddComponent<Recorder>("later");
  auto& now = Create("now");
  auto& nowChild = Create("nowChild", &now);
  nowChild.AddComponent<Recorder>("nowChild");
  scene->Start();
  Ref<SceneObject> laterRef = &later;
  Ref<SceneObject> childRef = &nowChild;

  later.Destroy();
  EXPECT_TRUE(laterRef);
  now.DestroyImmediate();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene->FindObject("now"), nullptr);
  runner.Step();
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(journal.back(), "later.destroy");
}

class SelfDestroyer : public Component {
 protected:
  void OnStart() override { Object().DestroyImmediate(); }
  void OnDestroy() override { journal.push_back("gone"); }
};

TEST_F(SceneLifecycle, AnObjectMayDestroyItselfFromItsOwnHook) {
  Create("self").AddComponent<SelfDestroyer>();
  runner.Step();
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"gone"}));
  EXPECT_EQ(scene->FindObject("self"), nullptr);
}

class Thrower : public Component {
 protected:
  void OnStart() override { throw std::runtime_error("boom"); }
};

TEST_F(SceneLifecycle, AFailingHookIsLoggedWithTheComponentAndHookAndTheSceneGoesOn) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "bad (Thrower).OnStart failed: boom"};
  Platform::LogCapture log;
  Create("bad").AddComponent<Thrower>();
  Create("good").AddComponent<Recorder>("good");
  runner.Step();
  EXPECT_TRUE(log.Contains("bad (Thrower).OnStart failed: boom"));
  EXPECT_EQ(journal.back(), "good.frame");
}

class Marker : public Component {};
class OtherMarker : public Component {};

TEST_F(SceneLifecycle, FindsComponentsOnObjectsChildrenAndTheWholeScene) {
  auto& root = Create("root");
  auto& child = Create("child", &root);
  auto& grandChild = Create("grandChild", &child);
  auto& marker = grandChild.AddComponent<Marker>();
  child.SetActive(false);
  auto& second = Create("second").AddComponent<Marker>();

  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
  EXPECT_EQ(grandChild.GetComponentInParent<Marker>(), &marker);
  EXPECT_EQ(scene->FindComponent<Marker>(), &marker);
  EXPECT_EQ(scene->FindComponents<Marker>(), (std::vector<Marker*>{&marker, &second}));
  EXPECT_EQ(scene->FindComponent<OtherMarker>(), nullptr);
  EXPECT_EQ(scene->FindObject("grandChild"), &grandChild);
}

TEST_F(SceneLifecycle, ReparentingFollowsTheNewParentsActiveState) {
  auto& hiddenParent = Create("hidden");
  hiddenParent.SetActive(false);
  auto& object = Create("object");
  object.AddComponent<Recorder>("o");
  scene->Start();
  journal.clear();
  object.SetParent(&hiddenParent);
  EXPECT_FALSE(object.ActiveInHierarchy());
  EXPECT_EQ(journal, (std::vector<std::string>{"o.disable"}));
  object.SetParent(nullptr);
  EXPECT_TRUE(object.ActiveInHierarchy());
  object.MarkSurvivesSceneLoads();
  EXPECT_TRUE(object.SurvivesSceneLoads());
}

// Changes the tree from its enable hook, while the scene walks it.
class TreeChanger : public Component {
 public:
  std::function<void(SceneObject&)> onFirstEnable;

 protected:
  void OnEnable() override {
    if (onFirstEnable && !enabledBefore_) onFirstEnable(Object());
    enabledBefore_ = true;
  }

 private:
  bool enabledBefore_ = false;
};

TEST_F(SceneLifecycle, ChildrenChangedByAHookWhileTheirParentIsActivatedAllFollowIt) {
  struct Case {
    const char* what;
    std::function<void(SceneObject& self, SceneObject& elsewhere)> act;
  };
  const std::vector<Case> cases{
      {"moves itself elsewhere", [](SceneObject& self, SceneObject& elsewhere) { self.SetParent(&elsewhere); }},
      {"moves itself to the roots", [](SceneObject& self, SceneObject&) { self.SetParent(nullptr); }},
      {"destroys itself", [](SceneObject& self, SceneObject&) { self.DestroyImmediate(); }},
      {"adds a sibling", [](SceneObject& self, SceneObject&) {
         self.GetScene().CreateObject("added", self.Parent()).AddComponent<Recorder>("added");
       }},
  };
  for (const auto& c : cases) {
    NewScene();
    journal.clear();
    auto& elsewhere = Create("elsewhere");
    auto& parent = Create("parent");
    parent.SetActive(false);
    auto& changer = Create("changer", &parent).AddComponent<TreeChanger>();
    auto& sibling = Create("sibling", &parent);
    sibling.AddComponent<Recorder>("sibling");
    changer.onFirstEnable = [&](SceneObject& self) { c.act(self, elsewhere); };
    scene->Start();

    parent.SetActive(true);
    EXPECT_TRUE(sibling.ActiveInHierarchy()) << c.what;
    EXPECT_NE(std::find(journal.begin(), journal.end(), "sibling.enable"), journal.end()) << c.what;
    runner.Step();
  }
}

TEST_F(SceneLifecycle, DestroyingTheSceneEndsEveryComponent) {
  Create("a").AddComponent<Recorder>("a");
  runner.Step();
  journal.clear();
  scene.reset();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

}  // namespace
