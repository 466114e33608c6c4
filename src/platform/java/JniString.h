#pragma once
// Internal. Texts between C++ (UTF-8) and Java (UTF-16), see Utf16.h for why not JNI's UTF.
#include <jni.h>

#include <string>
#include <string_view>

namespace Platform::Java::Jni {

class JniString {
 public:
  // A new local String; throws JavaException (OutOfMemoryError) when it cannot be made.
  static jstring ToJava(JNIEnv& env, std::string_view text);
  // The text of a String; empty for null.
  static std::string ToUtf8(JNIEnv& env, jstring text);
};

}  // namespace Platform::Java::Jni
