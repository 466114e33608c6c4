#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/locator/ServiceLocatorManager.h"
#include "platform/log/LogCapture.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"

namespace Packages::ServiceLocator {
// No factory builds an unknown log type; tests forge one to check the default logger's guard.
class LogArgsForTests {
 public:
  static ServiceLocatorManagerLogArgs WithType(ServiceLocatorManager& manager, int type) {
    return ServiceLocatorManagerLogArgs(manager, static_cast<ServiceManagerLogType>(type), std::nullopt, {});
  }
};
}  // namespace Packages::ServiceLocator

namespace {

using namespace Packages::ServiceLocator;
using Platform::LogCapture;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string ToString() const = 0;
};
struct Greeter : IGreeter {
  explicit Greeter(std::string n) : name(std::move(n)) {}
  std::string ToString() const override { return name; }
  std::string name;
};
struct IOther {
  virtual ~IOther() = default;
};
struct Unrelated {};

class CountingLogger : public IServiceLocatorManagerLogger {
 public:
  void Log(const ServiceLocatorManagerLogArgs& args) override {
    ++count;
    last = args.LogType();
  }
  int count = 0;
  ServiceManagerLogType last = ServiceManagerLogType::Registered;
};

class ServiceRegistry : public ::testing::Test {
 protected:
  LogCapture log;
  ServiceLocatorManager registry;
};

TEST_F(ServiceRegistry, ItsFirstLineIsItsOwnDefaultLoggersRegistration) {
  LogCapture fresh;
  ServiceLocatorManager another;
  EXPECT_EQ(fresh.TextsStartingWith("Registered: "),
            (std::vector<std::string>{"Registered: ServiceLocatorDefaultLogger"}));
  EXPECT_EQ(another.EntryCount(), 1u);
}

TEST_F(ServiceRegistry, ALaterRegistrationReplacesTheEarlierAndBothAreLogged) {
  auto first = std::make_shared<Greeter>("first");
  auto second = std::make_shared<Greeter>("second");
  registry.Register<IGreeter>(first);
  registry.Register<IGreeter>(second);
  EXPECT_EQ(registry.Resolve<IGreeter>(), second.get());
  EXPECT_EQ(log.CountStartingWith("Registered: first"), 1);
  EXPECT_EQ(log.CountStartingWith("Registered: second"), 1);
}

TEST_F(ServiceRegistry, MissingAndNullServices) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "ServiceLocator - Cant find Service of type: IOther"};
  EXPECT_EQ(registry.Resolve<IOther>(), nullptr);
  EXPECT_EQ(log.TextsStartingWith("ServiceLocator - "),
            (std::vector<std::string>{"ServiceLocator - Cant find Service of type: IOther"}));
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 1);

  log.Clear();
  registry.Register<IGreeter>(nullptr);
  EXPECT_EQ(log.TextsStartingWith("Registered:"), (std::vector<std::string>{"Registered: "}));
  EXPECT_EQ(registry.Resolve<IGreeter>(), nullptr);
  EXPECT_FALSE(registry.ServiceExists<IGreeter>());
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
}

TEST_F(ServiceRegistry, AValueOfTheWrongTypeFailsToResolve) {
  Unrelated unrelated;
  registry.Register<IOther>(&unrelated);
  EXPECT_THROW(registry.Resolve<IOther>(), InvalidCastError);
}

TEST_F(ServiceRegistry, AnInstalledLoggerHearsOfItselfOfEveryRegistrationMissAndReset) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "ServiceLocator - Cant find Service of type: IOther"};
  auto logger = std::make_shared<CountingLogger>();
  registry.Register<IServiceLocatorManagerLogger>(logger);
  EXPECT_EQ(logger->count, 1);
  registry.Register<IGreeter>(std::make_shared<Greeter>("g"));
  registry.Resolve<IOther>();
  registry.Resolve<IGreeter>();  // a hit is not reported
  EXPECT_EQ(logger->count, 3);
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);  // the default logger is gone
  registry.Reset();
  EXPECT_EQ(logger->count, 4);
  EXPECT_EQ(logger->last, ServiceManagerLogType::Resetting);
  registry.Resolve<IOther>();
  EXPECT_EQ(logger->count, 4);
  EXPECT_EQ(log.CountStartingWith("ServiceLocator - Cant find"), 1);
}

TEST_F(ServiceRegistry, ANullLoggerSilencesMissesButNotRegistrations) {
  registry.Register<IServiceLocatorManagerLogger>(nullptr);
  registry.Resolve<IOther>();
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
  registry.Register<IGreeter>(std::make_shared<Greeter>("still"));
  EXPECT_EQ(log.CountStartingWith("Registered: still"), 1);
}

TEST(ServiceRegistryLogger, AnUnknownLogTypeIsOutOfRange) {
  ServiceLocatorManager registry;
  ServiceLocatorDefaultLogger logger;
  EXPECT_THROW(logger.Log(LogArgsForTests::WithType(registry, 7)), std::out_of_range);
}

struct ServiceComponent : Platform::Component, IOther {};

class ServiceRegistryInScene : public ::testing::Test, public Testing::SceneFixture {};

TEST_F(ServiceRegistryInScene, ResetDestroysRegisteredComponentsAtOnceAndKeepsPlainObjects) {
  ServiceLocatorManager registry;
  auto& object = Create("service");
  auto& component = object.AddComponent<ServiceComponent>();
  auto plain = std::make_shared<Greeter>("plain");
  Platform::Ref<Platform::SceneObject> objectRef = &object;
  registry.Register<IOther>(&component);
  registry.Register<IGreeter>(plain);
  EXPECT_EQ(registry.Resolve<IOther>(), &component);

  registry.Reset();
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(plain->name, "plain");
  EXPECT_EQ(registry.EntryCount(), 1u);
  EXPECT_FALSE(registry.ServiceExists<IGreeter>());
}

// A scene component as the registry's logger; what it hears goes to a list outside it.
struct ComponentLogger : Platform::Component, IServiceLocatorManagerLogger {
  explicit ComponentLogger(std::vector<ServiceManagerLogType>& heard) : heard_(heard) {}
  void Log(const ServiceLocatorManagerLogArgs& args) override { heard_.push_back(args.LogType()); }
  std::vector<ServiceManagerLogType>& heard_;
};

TEST_F(ServiceRegistryInScene, ADestroyedComponentLoggerIsNotCalledAndMissesStillReachTheLog) {
  Testing::ExpectLog miss{Platform::Log::Level::Error, "ServiceLocator - Cant find Service of type: IOther"};
  ServiceLocatorManager registry;
  std::vector<ServiceManagerLogType> heard;
  auto& logger = Create("logger").AddComponent<ComponentLogger>(heard);
  registry.Register<IServiceLocatorManagerLogger>(&logger);
  logger.Object().DestroyImmediate();
  runner.Step();  // the object is freed
  heard.clear();

  EXPECT_EQ(registry.Resolve<IOther>(), nullptr);
  registry.Register<IGreeter>(std::make_shared<Greeter>("after"));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(miss.Seen());
}

TEST_F(ServiceRegistryInScene, AsMonoMakesAnObjectNamedAfterItsComponentInTheRunningScene) {
  auto& first = ServiceLocatorManager::AsMono<ServiceComponent>(false);
  auto& second = ServiceLocatorManager::AsMono<ServiceComponent>(true);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.Object().Name(), "ServiceComponent");
  EXPECT_EQ(scene->FindObject("ServiceComponent"), &first.Object());
  EXPECT_EQ(first.Object().GetComponent<ServiceComponent>(), &first);
}

}  // namespace
