#pragma once
// Internal. The calling thread's JNI environment. A C++ thread is attached on its first Java
// call (as "loomwing-native-<n>") and detached when it ends; Java threads calling into C++
// are attached already.
#include <jni.h>

namespace Platform::Java::Jni {

class JniThreadEnv {
 public:
  // Starts the VM and attaches the thread as needed; throws JavaException on failure.
  static JNIEnv& Get();
  // The environment if a VM runs and the thread can use it, else null; never starts the VM.
  // For releasing references, also late in a thread's exit.
  static JNIEnv* IfAvailable();
  // The thread that created the VM is attached by that; this detaches it at its exit too.
  static void DetachAtThreadExit(JavaVM& vm);

 private:
  static JNIEnv* Current(JavaVM& vm);
  static JNIEnv& Attach(JavaVM& vm);
};

}  // namespace Platform::Java::Jni
