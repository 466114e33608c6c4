#pragma once
// Internal. Finds the Java method a bridge call means: by name on a class, matched to the
// arguments' types and to the result asked for, as Java itself would pick among overloads.
//   1. When every argument has a fixed Java type (texts, booleans, Typed objects), the exact
//      JNI signature is tried first: fast, and finds non-public methods too.
//   2. Otherwise, or when that fails, the class's public methods are searched through
//      reflection: a text fits a String, CharSequence or Object parameter; a boolean fits
//      boolean; an object fits any parameter type it is an instance of. Among several fits the
//      most specific wins; when none is, the call is ambiguous.
// No fit, or an ambiguous one, throws JavaException (java.lang.NoSuchMethodError naming the
// method and the argument types).
#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/java/JavaArg.h"
#include "platform/java/JavaObject.h"

namespace Platform::Java::Jni {

enum class Dispatch { Static, Instance };

struct ResolvedMethod {
  jclass owner;  // the class to call a static method on: the one that declares it
  jmethodID id;
};

class JniMethodResolver {
 public:
  // Runs inside the caller's local frame; the owner reference lives as long as that frame.
  static ResolvedMethod Resolve(JNIEnv& env, jclass cls, Dispatch dispatch, std::string_view name,
                                Detail::ResultKind result, std::initializer_list<JavaArg> args);

 private:
  static void CheckTypedArguments(JNIEnv& env, std::initializer_list<JavaArg> args);
  static std::optional<std::string> ExactSignature(Detail::ResultKind result,
                                                   std::initializer_list<JavaArg> args);
  static std::optional<ResolvedMethod> ByExactSignature(JNIEnv& env, jclass cls, Dispatch dispatch,
                                                        std::string_view name,
                                                        const std::string& signature);
  static ResolvedMethod ByReflection(JNIEnv& env, jclass cls, Dispatch dispatch,
                                     std::string_view name, Detail::ResultKind result,
                                     std::initializer_list<JavaArg> args);
  static bool IsCandidate(JNIEnv& env, jobject method, Dispatch dispatch, std::string_view name,
                          Detail::ResultKind result);
  static bool ParametersFit(JNIEnv& env, jobjectArray parameters,
                            std::initializer_list<JavaArg> args);
  static bool ParameterFits(JNIEnv& env, jclass parameter, const JavaArg& arg);
  static bool ResultFits(JNIEnv& env, jclass type, Detail::ResultKind result);
  static bool MoreSpecific(JNIEnv& env, jobjectArray these, jobjectArray those);
  static std::string Describe(JNIEnv& env, jclass cls, Dispatch dispatch, std::string_view name,
                              Detail::ResultKind result, std::initializer_list<JavaArg> args);
};

}  // namespace Platform::Java::Jni
