#include <gmock/gmock.h>

#include <memory>

#include "java/JavaTestSupport.h"

namespace JavaTests {
namespace {

using namespace Platform::Java;
using testing::ElementsAre;
using testing::HasSubstr;

class JavaProxyTest : public JavaTest {
 protected:
  CallRecorder recorder_;
};

TEST_F(JavaProxyTest, ImplementsTheInterface) {
  JavaObject proxy = JavaProxy::Create(kCallback, recorder_.Handler());
  EXPECT_TRUE(proxy.IsInstanceOf(kCallback));
}

TEST_F(JavaProxyTest, ACallFromAJavaThreadReachesTheHandlerOnThatThread) {
  JavaObject proxy = JavaProxy::Create(kCallback, recorder_.Handler());
  CallStaticVoid(kCaller, "ReportFromThread", proxy, "pack has no manifest.json");
  ASSERT_TRUE(recorder_.WaitFor(1));
  const auto calls = recorder_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "onError");
  EXPECT_THAT(calls[0].args, ElementsAre("pack has no manifest.json"));
  EXPECT_FALSE(calls[0].onMainThread);
  EXPECT_NE(calls[0].thread, std::this_thread::get_id());
}

TEST_F(JavaProxyTest, ACallWithoutArgumentsArrivesWithNone) {
  JavaObject proxy = JavaProxy::Create(kCallback, recorder_.Handler());
  CallStaticVoid(kCaller, "ReportFromThread", Typed{proxy, kCallback}, "");
  ASSERT_TRUE(recorder_.WaitFor(1));
  EXPECT_EQ(recorder_.Calls()[0].method, "onSuccess");
  EXPECT_TRUE(recorder_.Calls()[0].args.empty());
}

TEST_F(JavaProxyTest, ACallOnTheCallingThreadArrivesBeforeTheCallReturns) {
  JavaObject proxy = JavaProxy::Create(kCallback, recorder_.Handler());
  CallStaticVoid(kCaller, "ReportHere", proxy, "refused");
  CallStaticVoid(kCaller, "ReportNull", proxy);
  const auto calls = recorder_.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_THAT(calls[0].args, ElementsAre("refused"));
  EXPECT_TRUE(calls[0].onMainThread);
  EXPECT_THAT(calls[1].args, ElementsAre(""));
}

TEST_F(JavaProxyTest, ObjectMethodsAreTheProxysOwn) {
  JavaObject proxy = JavaProxy::Create(kCallback, recorder_.Handler());
  EXPECT_EQ(CallStaticString(kCaller, "ObjectMethods", proxy),
            "native proxy of com.loomwing.test.TestCallback|true|true");
  EXPECT_TRUE(recorder_.Calls().empty());
}

TEST_F(JavaProxyTest, ObjectResultsAreNullAndOtherPrimitiveResultsRefused) {
  JavaObject proxy = JavaProxy::Create(kCallback, recorder_.Handler());
  EXPECT_TRUE(CallStaticBool(kCaller, "LookupIsNull", proxy));
  EXPECT_EQ(CallStaticString(kCaller, "CountError", proxy),
            "java.lang.UnsupportedOperationException");
  ASSERT_EQ(recorder_.Calls().size(), 1u);
  EXPECT_EQ(recorder_.Calls()[0].method, "lookup");
}

TEST_F(JavaProxyTest, AHandlerErrorReachesTheJavaCallerAsARuntimeException) {
  JavaObject proxy =
      JavaProxy::Create(kCallback, [](const std::string&, const std::vector<std::string>&) {
        throw std::runtime_error("screen is gone");
      });
  EXPECT_EQ(CallStaticString(kCaller, "ErrorOf", proxy, "x"),
            "java.lang.RuntimeException: screen is gone");
}

TEST_F(JavaProxyTest, ANameThatIsNoInterfaceIsAJavaException) {
  try {
    JavaProxy::Create(kGreeter, recorder_.Handler());
    FAIL() << "no exception";
  } catch (const JavaException& error) {
    EXPECT_EQ(error.ClassName(), "java.lang.IllegalArgumentException");
    EXPECT_THAT(error.Message(), HasSubstr(kGreeter));
  }
  EXPECT_THROW(JavaProxy::Create("com.loomwing.test.NoSuchInterface", recorder_.Handler()),
               JavaException);
}

// Watches for the handler's end: its destructor is the release.
struct ReleaseWatch {
  std::mutex mutex;
  std::condition_variable released;
  bool done = false;

  struct Token {
    explicit Token(ReleaseWatch& watch) : watch(&watch) {}
    Token(const Token&) = delete;
    ReleaseWatch* watch;
    ~Token() {
      std::lock_guard lock(watch->mutex);
      watch->done = true;
      watch->released.notify_all();
    }
  };

  bool WaitReleased() {
    std::unique_lock lock(mutex);
    return released.wait_for(lock, std::chrono::seconds(20), [&] { return done; });
  }
};

TEST_F(JavaProxyTest, TheHandlerLivesWhileJavaHoldsTheProxyAndIsReleasedAfterwards) {
  ReleaseWatch watch;
  const std::size_t before = JavaProxy::LiveHandlers();
  {
    auto token = std::make_shared<ReleaseWatch::Token>(watch);
    JavaObject proxy = JavaProxy::Create(
        kCallback, [token, this](const std::string& method, const std::vector<std::string>& args) {
          recorder_.Handler()(method, args);
        });
    CallStaticVoid(kCaller, "Hold", proxy);
  }
  EXPECT_EQ(JavaProxy::LiveHandlers(), before + 1);
  EXPECT_FALSE(watch.done);

  ASSERT_TRUE(CallStaticBool(kCaller, "DropAndCollect"));
  EXPECT_TRUE(watch.WaitReleased());
  // The collection may have released other tests' handlers as well.
  EXPECT_LE(JavaProxy::LiveHandlers(), before);
}

}  // namespace
}  // namespace JavaTests
