#pragma once
// Internal. Java classes by name, cached as global references for the life of the process
// (classes are never unloaded while referenced, which also keeps their method IDs valid).
#include <jni.h>

#include <string>
#include <string_view>

namespace Platform::Java::Jni {

class JniClasses {
 public:
  // An app or JDK class by binary name (dots or slashes), through the app's class loader.
  // Throws JavaException: java.lang.NoClassDefFoundError with the name when there is none, or
  // whatever the class's static initialiser threw.
  static jclass Find(JNIEnv& env, std::string_view name);
  // A JDK class by JNI name ("java/lang/String").
  static jclass Boot(JNIEnv& env, const char* jniName);
  // The binary name of a class, e.g. "com.loomwing.host.DesktopActivity".
  static std::string NameOf(JNIEnv& env, jclass cls);
  // The class of `primitive`'s wrapper TYPE field, e.g. boolean.class for "java/lang/Boolean".
  static jclass Primitive(JNIEnv& env, const char* wrapperJniName);

 private:
  static jclass Load(JNIEnv& env, const std::string& dottedName);
  static jobject AppClassLoader(JNIEnv& env);
};

}  // namespace Platform::Java::Jni
