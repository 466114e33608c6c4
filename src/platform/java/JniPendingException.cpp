#include "platform/java/JniPendingException.h"

#include <string>

#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniString.h"

namespace Platform::Java::Jni {

void JniPendingException::ThrowIfAny(JNIEnv& env) {
  if (env.ExceptionCheck()) throw Take(env);
}

JavaException JniPendingException::Take(JNIEnv& env) {
  JniLocalRef<jthrowable> thrown(env, env.ExceptionOccurred());
  env.ExceptionClear();
  if (thrown.get() == nullptr) return JavaException("java.lang.Throwable", "");
  JniLocalRef<jclass> cls(env, env.GetObjectClass(thrown.get()));
  std::string className = Describe(env, cls.get(), "java/lang/Class", "getName");
  std::string message = Describe(env, thrown.get(), "java/lang/Throwable", "getMessage");
  return JavaException(className.empty() ? "java.lang.Throwable" : className, message);
}

bool JniPendingException::PendingIs(JNIEnv& env, const char* jniName) {
  JniLocalRef<jthrowable> thrown(env, env.ExceptionOccurred());
  if (thrown.get() == nullptr) return false;
  // FindClass must not run with an exception pending: set it aside and throw it again.
  env.ExceptionClear();
  JniLocalRef<jclass> cls(env, env.FindClass(jniName));
  env.ExceptionClear();
  const bool is = cls.get() != nullptr && env.IsInstanceOf(thrown.get(), cls.get());
  env.Throw(thrown.get());
  return is;
}

// Calls a no-argument String method on `object`; an exception it throws in turn is dropped, so
// describing an exception never fails.
std::string JniPendingException::Describe(JNIEnv& env, jobject object, const char* ofClass,
                                          const char* method) {
  JniLocalRef<jclass> cls(env, env.FindClass(ofClass));
  jmethodID id = cls.get() ? env.GetMethodID(cls.get(), method, "()Ljava/lang/String;") : nullptr;
  if (id == nullptr) {
    env.ExceptionClear();
    return "";
  }
  JniLocalRef<jstring> text(env, static_cast<jstring>(env.CallObjectMethod(object, id)));
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    return "";
  }
  return JniString::ToUtf8(env, text.get());
}

}  // namespace Platform::Java::Jni
