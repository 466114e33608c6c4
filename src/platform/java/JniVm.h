#pragma once
// Internal. The running VM, once JavaVm::Start has made or found it.
#include <jni.h>

#include <atomic>

namespace Platform::Java::Jni {

class JniVm {
 public:
  // The running VM; starts it first when needed (throws JavaException if it cannot).
  static JavaVM& Running();
  // The running VM, or null: never starts one.
  static JavaVM* IfRunning() { return vm_.load(std::memory_order_acquire); }
  static void Set(JavaVM& vm) { vm_.store(&vm, std::memory_order_release); }

 private:
  static inline std::atomic<JavaVM*> vm_{nullptr};
};

}  // namespace Platform::Java::Jni
