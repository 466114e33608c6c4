#include "platform/java/Activity.h"

#include <mutex>
#include <utility>

#include "platform/java/JniHost.h"
#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniObjects.h"
#include "platform/java/JniThreadEnv.h"
#include "platform/prefs/DataFolder.h"

namespace Platform::Java {
namespace {

constexpr const char* kDesktopActivityClass = "com.loomwing.host.DesktopActivity";

struct ActivityState {
  std::mutex mutex;
  std::string packageId = Activity::kDefaultPackageId;
  std::string filesDir = Platform::DataFolder::Path().string();
  std::map<std::string, std::string> settings;
  JavaObject current;
};

// Never destroyed: the reference it holds must not be released while the process exits.
ActivityState& State() {
  static auto* state = new ActivityState;
  return *state;
}

JavaObject MakeDesktopActivity(const ActivityState& state) {
  JavaObject activity = JavaObject::New(kDesktopActivityClass);
  activity.CallVoid("setPackageName", state.packageId);
  activity.CallVoid("setFilesDir", state.filesDir);
  for (const auto& [key, value] : state.settings) activity.CallVoid("putSetting", key, value);
  return activity;
}

}  // namespace

void Activity::Configure(std::string packageId, std::string filesDir,
                         std::map<std::string, std::string> settings) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.packageId = std::move(packageId);
  state.filesDir = std::move(filesDir);
  state.settings = std::move(settings);
}

JavaObject Activity::Current() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.current.IsNull()) return state.current;
  JNIEnv& env = Jni::JniThreadEnv::Get();
  Jni::JniLocalFrame frame(env);
  if (jobject system = Jni::JniHost::SystemActivity(env)) {
    state.current = Jni::JniObjects::FromLocal(env, system);
  } else {
    state.current = MakeDesktopActivity(state);
  }
  return state.current;
}

void Activity::Release() {
  JavaObject released;
  auto& state = State();
  std::lock_guard lock(state.mutex);
  released = std::move(state.current);
}

}  // namespace Platform::Java
