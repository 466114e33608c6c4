#pragma once
// Internal. Turns the Java exception pending on a thread into a JavaException. The exception
// is cleared first (no ExceptionDescribe: the message travels in the C++ error instead).
#include <jni.h>

#include "platform/java/JavaException.h"

namespace Platform::Java::Jni {

class JniPendingException {
 public:
  // Throws the pending exception, if there is one.
  static void ThrowIfAny(JNIEnv& env);
  // Clears the pending exception (there must be one) and describes it.
  static JavaException Take(JNIEnv& env);
  // Whether the pending exception is an instance of the JDK class `jniName`; it stays pending.
  static bool PendingIs(JNIEnv& env, const char* jniName);

 private:
  static std::string Describe(JNIEnv& env, jobject object, const char* ofClass, const char* method);
};

}  // namespace Platform::Java::Jni
