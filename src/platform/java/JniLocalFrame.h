#pragma once
// Internal. A JNI local reference frame for one bridge call. A C++ thread attached to the VM
// never returns to Java, so nothing would free the local references its calls create: every
// call runs inside one of these, and every local reference made in it ends with it.
#include <jni.h>

namespace Platform::Java::Jni {

class JniLocalFrame {
 public:
  // Throws JavaException (OutOfMemoryError) when the VM has no room for the frame.
  explicit JniLocalFrame(JNIEnv& env, jint capacity = 16);
  ~JniLocalFrame();
  JniLocalFrame(const JniLocalFrame&) = delete;
  JniLocalFrame& operator=(const JniLocalFrame&) = delete;

 private:
  JNIEnv& env_;
};

// A local reference deleted at the end of its scope, for loops that make many.
template <class T>
class JniLocalRef {
 public:
  JniLocalRef(JNIEnv& env, T ref) : env_(env), ref_(ref) {}
  ~JniLocalRef() {
    if (ref_ != nullptr) env_.DeleteLocalRef(ref_);
  }
  JniLocalRef(const JniLocalRef&) = delete;
  JniLocalRef& operator=(const JniLocalRef&) = delete;

  T get() const { return ref_; }
  // Keeps the reference alive past this scope (it then ends with the enclosing frame).
  T Keep() {
    T kept = ref_;
    ref_ = nullptr;
    return kept;
  }

 private:
  JNIEnv& env_;
  T ref_;
};

}  // namespace Platform::Java::Jni
