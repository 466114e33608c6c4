#pragma once
// Internal. The bridge's access to the references inside JavaObject.
#include <jni.h>

#include "platform/java/JavaObject.h"

namespace Platform::Java::Jni {

struct JniObjects {
  static jobject Raw(const JavaObject& object) { return static_cast<jobject>(object.ref_); }
  // A JavaObject for a local reference (which stays the caller's); null for null.
  static JavaObject FromLocal(JNIEnv& env, jobject local);
};

}  // namespace Platform::Java::Jni
