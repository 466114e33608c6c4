#include "platform/java/JniClasses.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/java/JniHost.h"
#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniPendingException.h"
#include "platform/java/JniString.h"

namespace Platform::Java::Jni {
namespace {

struct ClassCache {
  std::mutex mutex;
  std::unordered_map<std::string, jclass> classes;
  jobject loader = nullptr;
};

// Never destroyed: Java threads may still look classes up while the process exits.
ClassCache& Cache() {
  static auto* cache = new ClassCache;
  return *cache;
}

jclass Cached(const std::string& key) {
  auto& cache = Cache();
  std::lock_guard lock(cache.mutex);
  auto found = cache.classes.find(key);
  return found == cache.classes.end() ? nullptr : found->second;
}

// Two threads may load the same class at once; the first stored reference wins.
jclass Store(JNIEnv& env, const std::string& key, jclass local) {
  jclass global = static_cast<jclass>(env.NewGlobalRef(local));
  if (global == nullptr) JniPendingException::ThrowIfAny(env);
  auto& cache = Cache();
  std::lock_guard lock(cache.mutex);
  auto [entry, inserted] = cache.classes.emplace(key, global);
  if (!inserted) env.DeleteGlobalRef(global);
  return entry->second;
}

}  // namespace

jclass JniClasses::Find(JNIEnv& env, std::string_view name) {
  std::string dotted(name);
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  if (jclass cls = Cached(dotted)) return cls;
  JniLocalFrame frame(env);
  return Store(env, dotted, Load(env, dotted));
}

jclass JniClasses::Boot(JNIEnv& env, const char* jniName) {
  const std::string key = std::string("boot:") + jniName;
  if (jclass cls = Cached(key)) return cls;
  JniLocalRef<jclass> local(env, env.FindClass(jniName));
  JniPendingException::ThrowIfAny(env);
  return Store(env, key, local.get());
}

std::string JniClasses::NameOf(JNIEnv& env, jclass cls) {
  jmethodID getName =
      env.GetMethodID(Boot(env, "java/lang/Class"), "getName", "()Ljava/lang/String;");
  JniPendingException::ThrowIfAny(env);
  JniLocalRef<jstring> name(env, static_cast<jstring>(env.CallObjectMethod(cls, getName)));
  JniPendingException::ThrowIfAny(env);
  return JniString::ToUtf8(env, name.get());
}

jclass JniClasses::Primitive(JNIEnv& env, const char* wrapperJniName) {
  const std::string key = std::string("primitive:") + wrapperJniName;
  if (jclass cls = Cached(key)) return cls;
  jclass wrapper = Boot(env, wrapperJniName);
  jfieldID type = env.GetStaticFieldID(wrapper, "TYPE", "Ljava/lang/Class;");
  JniPendingException::ThrowIfAny(env);
  JniLocalRef<jobject> local(env, env.GetStaticObjectField(wrapper, type));
  JniPendingException::ThrowIfAny(env);
  return Store(env, key, static_cast<jclass>(local.get()));
}

// Class.forName through the app's loader: on a native thread JNI's FindClass would use a
// loader that, on Android, sees no app classes. Returns a local reference.
jclass JniClasses::Load(JNIEnv& env, const std::string& dottedName) {
  jclass classClass = Boot(env, "java/lang/Class");
  jmethodID forName = env.GetStaticMethodID(
      classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  JniPendingException::ThrowIfAny(env);
  jstring name = JniString::ToJava(env, dottedName);
  auto cls = static_cast<jclass>(
      env.CallStaticObjectMethod(classClass, forName, name, JNI_TRUE, AppClassLoader(env)));
  // A missing class of its own reads as JNI's error; a missing class it depends on keeps its
  // NoClassDefFoundError, which names that one.
  if (env.ExceptionCheck() &&
      JniPendingException::PendingIs(env, "java/lang/ClassNotFoundException")) {
    env.ExceptionClear();
    throw JavaException("java.lang.NoClassDefFoundError", dottedName);
  }
  JniPendingException::ThrowIfAny(env);
  return cls;
}

jobject JniClasses::AppClassLoader(JNIEnv& env) {
  auto& cache = Cache();
  {
    std::lock_guard lock(cache.mutex);
    if (cache.loader != nullptr) return cache.loader;
  }
  JniLocalRef<jobject> local(env, JniHost::AppClassLoader(env));
  JniPendingException::ThrowIfAny(env);
  if (local.get() == nullptr) {
    throw JavaException("java.lang.InternalError",
                        "the platform gave no class loader for app classes");
  }
  jobject global = env.NewGlobalRef(local.get());
  std::lock_guard lock(cache.mutex);
  if (cache.loader == nullptr) {
    cache.loader = global;
  } else {
    env.DeleteGlobalRef(global);
  }
  return cache.loader;
}

}  // namespace Platform::Java::Jni
