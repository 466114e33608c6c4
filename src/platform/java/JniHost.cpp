#include "platform/java/JniHost.h"

#ifdef __ANDROID__
#include <SDL_system.h>

#include <atomic>
#endif

#include <string>
#include <vector>

#ifndef __ANDROID__
#include "platform/java/JniLibrary.h"
#endif

namespace Platform::Java::Jni {

#ifdef __ANDROID__

namespace {
std::atomic<JavaVM*> g_systemVm{nullptr};
}  // namespace

JavaVM* JniHost::ObtainVm(const std::vector<std::string>&, bool& created, std::string& error) {
  created = false;
  if (JavaVM* vm = g_systemVm.load()) return vm;
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  JavaVM* vm = nullptr;
  if (env == nullptr || env->GetJavaVM(&vm) != JNI_OK) {
    error = "the system gave no Java VM (SDL_AndroidGetJNIEnv)";
    return nullptr;
  }
  g_systemVm.store(vm);
  return vm;
}

std::filesystem::path JniHost::RuntimeLibrary() { return {}; }

jint JniHost::AttachCurrentThread(JavaVM& vm, JNIEnv*& env, JavaVMAttachArgs& args) {
  return vm.AttachCurrentThread(&env, &args);
}

jobject JniHost::SystemActivity(JNIEnv&) { return static_cast<jobject>(SDL_AndroidGetActivity()); }

jobject JniHost::AppClassLoader(JNIEnv& env) {
  jobject activity = SystemActivity(env);
  if (activity == nullptr) return nullptr;
  jclass cls = env.GetObjectClass(activity);
  jmethodID id = env.GetMethodID(cls, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = id == nullptr ? nullptr : env.CallObjectMethod(activity, id);
  env.DeleteLocalRef(cls);
  env.DeleteLocalRef(activity);
  return loader;
}

#else

namespace {

jobject CallStaticObject(JNIEnv& env, const char* className, const char* method,
                         const char* signature) {
  jclass cls = env.FindClass(className);
  if (cls == nullptr) return nullptr;
  jmethodID id = env.GetStaticMethodID(cls, method, signature);
  jobject result = id == nullptr ? nullptr : env.CallStaticObjectMethod(cls, id);
  env.DeleteLocalRef(cls);
  return result;
}

}  // namespace

JavaVM* JniHost::ObtainVm(const std::vector<std::string>& options, bool& created,
                          std::string& error) {
  created = false;
  const JniLibrary* library = JniLibrary::Open(error);
  if (library == nullptr) return nullptr;
  // Someone else in the process (a host program, a test harness) may have made the one VM.
  JavaVM* existing = nullptr;
  jsize count = 0;
  if (library->createdVms(&existing, 1, &count) == JNI_OK && count > 0) return existing;

  std::vector<JavaVMOption> vmOptions;
  for (const auto& option : options) {
    vmOptions.push_back(JavaVMOption{const_cast<char*>(option.c_str()), nullptr});
  }
  JavaVMInitArgs args{};
  args.version = kJniVersion;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  const jint result = library->createVm(&vm, reinterpret_cast<void**>(&env), &args);
  if (result != JNI_OK) {
    error = "JNI_CreateJavaVM failed with code " + std::to_string(result);
    return nullptr;
  }
  created = true;
  return vm;
}

std::filesystem::path JniHost::RuntimeLibrary() {
  std::string error;
  const JniLibrary* library = JniLibrary::Open(error);
  return library ? library->path : std::filesystem::path();
}

jint JniHost::AttachCurrentThread(JavaVM& vm, JNIEnv*& env, JavaVMAttachArgs& args) {
  return vm.AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
}

jobject JniHost::SystemActivity(JNIEnv&) { return nullptr; }

jobject JniHost::AppClassLoader(JNIEnv& env) {
  return CallStaticObject(env, "java/lang/ClassLoader", "getSystemClassLoader",
                          "()Ljava/lang/ClassLoader;");
}

#endif

}  // namespace Platform::Java::Jni

#ifdef __ANDROID__
// Runs when the app's native library is loaded by System.loadLibrary; before SDL is up this is
// the only way to the VM.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  Platform::Java::Jni::g_systemVm.store(vm);
  return Platform::Java::Jni::kJniVersion;
}
#endif
