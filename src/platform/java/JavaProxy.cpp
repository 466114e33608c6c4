/*
 * Lets Java call C++ handlers through numeric handles. Create stores the handler in a process-wide
 * registry and gives its handle to the Java class's static create method, which returns the proxy.
 * A call on the proxy comes back through InvokeNative, which looks the handler up by that handle
 * and runs it on the calling thread; ReleaseNative later removes it. The registry's mutex guards
 * the map, the counter and the registration flag, and is not held while a handler runs.
 */
#include "platform/java/JavaProxy.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/java/JavaException.h"
#include "platform/java/JniClasses.h"
#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniObjects.h"
#include "platform/java/JniPendingException.h"
#include "platform/java/JniString.h"
#include "platform/java/JniThreadEnv.h"
#include "platform/scene/Check.h"

namespace Platform::Java {
namespace {

using namespace Jni;

constexpr const char* kHandlerClass = "com.loomwing.host.NativeInvocationHandler";

// Handlers by the handle their Java proxy carries. Never destroyed: the cleaner thread may
// release handlers while the process exits.
struct Registry {
  std::mutex mutex;
  std::unordered_map<jlong, std::shared_ptr<ProxyHandler>> handlers;
  // Handles count up from 1 and are not reused: after handle 1 is released the next proxy still
  // gets 2, so a late call with 1 finds nothing instead of someone else's handler.
  jlong nextHandle = 1;
  bool nativesRegistered = false;
};

Registry& Handlers() {
  static auto* registry = new Registry;
  return *registry;
}

jlong Register(ProxyHandler handler) {
  auto& registry = Handlers();
  std::lock_guard lock(registry.mutex);
  const jlong handle = registry.nextHandle++;
  registry.handlers.emplace(handle, std::make_shared<ProxyHandler>(std::move(handler)));
  return handle;
}

// The handler is moved out under the lock and destroyed after it, so its destructor may itself
// use the bridge.
void Unregister(jlong handle) {
  // Declared before the lock guard, so it is destroyed after the guard has unlocked the mutex.
  std::shared_ptr<ProxyHandler> released;
  auto& registry = Handlers();
  std::lock_guard lock(registry.mutex);
  auto found = registry.handlers.find(handle);
  if (found == registry.handlers.end()) return;
  released = std::move(found->second);
  registry.handlers.erase(found);
}

// Returns a shared owner, so a handler that is unregistered while it runs stays alive until that
// call ends. An unknown handle gives null.
std::shared_ptr<ProxyHandler> Lookup(jlong handle) {
  auto& registry = Handlers();
  std::lock_guard lock(registry.mutex);
  auto found = registry.handlers.find(handle);
  return found == registry.handlers.end() ? nullptr : found->second;
}

std::vector<std::string> Texts(JNIEnv& env, jobjectArray array) {
  std::vector<std::string> texts;
  // A null array counts as empty, since GetArrayLength must not be given null.
  const jsize count = array ? env.GetArrayLength(array) : 0;
  for (jsize i = 0; i < count; ++i) {
    JniLocalRef<jstring> text(env, static_cast<jstring>(env.GetObjectArrayElement(array, i)));
    texts.push_back(JniString::ToUtf8(env, text.get()));
  }
  return texts;
}

void ThrowInJava(JNIEnv& env, const char* jniClass, const std::string& message) {
  jclass cls = env.FindClass(jniClass);
  // If FindClass fails, its own exception is already pending and reaches the Java caller instead.
  if (cls != nullptr) env.ThrowNew(cls, message.c_str());
}

// Called by Java: no C++ exception may leave it, it would unwind through the VM's frames.
void JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
  try {
    auto handler = Lookup(handle);
    if (!handler) {
      // ThrowNew only marks the exception as pending; Java sees it once this function returns, so
      // nothing more may run here.
      ThrowInJava(*env, "java/lang/IllegalStateException", "the native handler was released");
      return;
    }
    const std::string name = JniString::ToUtf8(*env, method);
    const std::vector<std::string> texts = Texts(*env, args);
    (*handler)(name, texts);
  } catch (const std::exception& error) {
    ThrowInJava(*env, "java/lang/RuntimeException", error.what());
  } catch (...) {
    ThrowInJava(*env, "java/lang/RuntimeException", "unknown C++ error in a native proxy handler");
  }
}

void JNICALL ReleaseNative(JNIEnv*, jclass, jlong handle) {
  try {
    Unregister(handle);
  } catch (...) {
    // A throwing handler destructor must not unwind into the cleaner thread.
  }
}

jclass HandlerClass(JNIEnv& env) {
  jclass cls = JniClasses::Find(env, kHandlerClass);
  auto& registry = Handlers();
  std::lock_guard lock(registry.mutex);
  if (registry.nativesRegistered) return cls;
  // Names and signatures must match the native methods declared in the Java class. In the first, J
  // is the handle, followed by a String and a String array, the same order as InvokeNative's
  // parameters after the class.
  const JNINativeMethod natives[] = {
      {const_cast<char*>("invokeNative"),
       const_cast<char*>("(JLjava/lang/String;[Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&InvokeNative)},
      {const_cast<char*>("releaseNative"), const_cast<char*>("(J)V"),
       reinterpret_cast<void*>(&ReleaseNative)},
  };
  if (env.RegisterNatives(cls, natives, 2) != JNI_OK) JniPendingException::ThrowIfAny(env);
  registry.nativesRegistered = true;
  return cls;
}

}  // namespace

JavaObject JavaProxy::Create(std::string_view interfaceName, ProxyHandler handler) {
  LW_CHECK(static_cast<bool>(handler), "JavaProxy::Create needs a handler");
  JNIEnv& env = JniThreadEnv::Get();
  JniLocalFrame frame(env);
  jclass iface = JniClasses::Find(env, interfaceName);
  jclass handlerClass = HandlerClass(env);
  jmethodID create =
      env.GetStaticMethodID(handlerClass, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
  JniPendingException::ThrowIfAny(env);

  // The handler is registered before the proxy exists because the proxy needs the handle when it
  // is made.
  const jlong handle = Register(std::move(handler));
  jobject proxy = env.CallStaticObjectMethod(handlerClass, create, iface, handle);
  if (env.ExceptionCheck()) {
    // No proxy will release this handle, so it is removed here, before ThrowIfAny leaves the
    // function.
    Unregister(handle);
    JniPendingException::ThrowIfAny(env);
  }
  return JniObjects::FromLocal(env, proxy);
}

// A handler that is already unregistered but still finishing a call is not counted.
std::size_t JavaProxy::LiveHandlers() {
  auto& registry = Handlers();
  std::lock_guard lock(registry.mutex);
  return registry.handlers.size();
}

}  // namespace Platform::Java
