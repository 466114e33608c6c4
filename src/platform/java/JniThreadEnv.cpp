#include "platform/java/JniThreadEnv.h"

#include <atomic>
#include <string>

#include "platform/java/JavaException.h"
#include "platform/java/JniHost.h"
#include "platform/java/JniVm.h"

namespace Platform::Java::Jni {
namespace {

// Detaches the thread when its thread-local objects are destroyed, i.e. as it ends; after that
// the thread must not attach again, as nothing would detach it.
thread_local bool t_pastDetach = false;

struct DetachGuard {
  JavaVM* vm = nullptr;
  ~DetachGuard() {
    if (vm != nullptr) vm->DetachCurrentThread();
    t_pastDetach = true;
  }
};

void DetachAtExit(JavaVM& vm) {
  thread_local DetachGuard guard;
  guard.vm = &vm;
}

std::string NextThreadName() {
  static std::atomic<int> counter{0};
  return "loomwing-native-" + std::to_string(++counter);
}

}  // namespace

JNIEnv& JniThreadEnv::Get() {
  JavaVM& vm = JniVm::Running();
  if (JNIEnv* env = Current(vm)) return *env;
  return Attach(vm);
}

JNIEnv* JniThreadEnv::IfAvailable() {
  JavaVM* vm = JniVm::IfRunning();
  if (vm == nullptr) return nullptr;
  if (JNIEnv* env = Current(*vm)) return env;
  if (t_pastDetach) return nullptr;
  try {
    return &Attach(*vm);
  } catch (const JavaException&) {
    return nullptr;
  }
}

void JniThreadEnv::DetachAtThreadExit(JavaVM& vm) {
  if (!t_pastDetach) DetachAtExit(vm);
}

JNIEnv* JniThreadEnv::Current(JavaVM& vm) {
  JNIEnv* env = nullptr;
  const jint result = vm.GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (result == JNI_OK) return env;
  if (result == JNI_EDETACHED) return nullptr;
  throw JavaException(
      "java.lang.InternalError",
      "the Java VM does not offer JNI version 1.6 (GetEnv: " + std::to_string(result) + ")");
}

JNIEnv& JniThreadEnv::Attach(JavaVM& vm) {
  std::string name = NextThreadName();
  JavaVMAttachArgs args{kJniVersion, name.data(), nullptr};
  JNIEnv* env = nullptr;
  const jint result = JniHost::AttachCurrentThread(vm, env, args);
  if (result != JNI_OK || env == nullptr) {
    throw JavaException("java.lang.InternalError",
                        "could not attach thread to the Java VM (AttachCurrentThread: " +
                            std::to_string(result) + ")");
  }
  if (!t_pastDetach) DetachAtExit(vm);
  return *env;
}

}  // namespace Platform::Java::Jni
