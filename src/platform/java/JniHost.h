#pragma once
// Internal. Where the VM, the class loader and the current activity come from: on desktop we
// create the VM and have no system activity; on Android the system runs the VM and SDL hands
// over the activity. Every platform difference of the bridge lives in JniHost.cpp.
#include <jni.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Java::Jni {

// The JNI version the bridge needs; Android's VM offers 1.6.
inline constexpr jint kJniVersion = JNI_VERSION_1_6;

class JniHost {
 public:
  // Desktop: a VM already running in the process, else a new one made with `options`, which
  // leaves the calling thread attached (`created` tells). Android: the system's VM; `options`
  // are not used. Returns null and fills `error` when there is none.
  static JavaVM* ObtainVm(const std::vector<std::string>& options, bool& created,
                          std::string& error);
  // Desktop: the libjvm a VM is made by (opened here if need be); empty on Android and when there
  // is none (ObtainVm then says why).
  static std::filesystem::path RuntimeLibrary();
  // AttachCurrentThread (its out-parameter's type differs between the two jni.h files).
  static jint AttachCurrentThread(JavaVM& vm, JNIEnv*& env, JavaVMAttachArgs& args);
  // A local reference to the class loader that sees the app's classes (the system class
  // loader on desktop, the activity's on Android: FindClass on a native thread there sees
  // only the system's classes).
  static jobject AppClassLoader(JNIEnv& env);
  // A local reference to the activity the system runs the app in, or null (desktop).
  static jobject SystemActivity(JNIEnv& env);
};

}  // namespace Platform::Java::Jni
