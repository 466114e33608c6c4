#pragma once
// Internal. One bridge call: finds the method, converts the arguments, calls, converts the
// result, and turns a Java exception into a JavaException. All local references it makes end
// with the call.
#include <jni.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/java/JavaArg.h"
#include "platform/java/JavaObject.h"

namespace Platform::Java::Jni {

class JniCall {
 public:
  // A static method of `cls`.
  static Detail::CallResult Static(JNIEnv& env, jclass cls, std::string_view method,
                                   Detail::ResultKind result, std::initializer_list<JavaArg> args);
  // An instance method of `target` (not null).
  static Detail::CallResult Instance(JNIEnv& env, jobject target, std::string_view method,
                                     Detail::ResultKind result,
                                     std::initializer_list<JavaArg> args);

 private:
  static std::vector<jvalue> Values(JNIEnv& env, std::initializer_list<JavaArg> args);
  static Detail::CallResult Finish(JNIEnv& env, Detail::ResultKind result, jboolean flag,
                                   jobject object);
};

}  // namespace Platform::Java::Jni
