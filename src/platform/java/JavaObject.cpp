/*
 * Keeps a Java object reachable from C++ by owning one JNI global reference in ref_, and forwards
 * method calls on it to JniCall through Invoke. Copying takes a second global reference, moving
 * hands the pointer over and leaves the source null, and Reset gives the reference back. Queries
 * on a null object are answered without touching the VM, while Invoke throws for one. Each
 * operation that needs JNI asks for the current thread's environment instead of storing one.
 */
#include "platform/java/JavaObject.h"

#include <string>
#include <utility>

#include "platform/java/JavaException.h"
#include "platform/java/JniCall.h"
#include "platform/java/JniClasses.h"
#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniObjects.h"
#include "platform/java/JniPendingException.h"
#include "platform/java/JniString.h"
#include "platform/java/JniThreadEnv.h"

namespace Platform::Java {

using namespace Jni;

JavaObject::~JavaObject() { Reset(); }

JavaObject::JavaObject(const JavaObject& other) {
  if (other.ref_ == nullptr) return;
  JNIEnv& env = JniThreadEnv::Get();
  ref_ = env.NewGlobalRef(static_cast<jobject>(other.ref_));
  if (ref_ == nullptr) JniPendingException::ThrowIfAny(env);
}

JavaObject& JavaObject::operator=(const JavaObject& other) {
  // The copy is made first, so if taking the new reference throws, this object still holds its old
  // one.
  if (this != &other) *this = JavaObject(other);
  return *this;
}

JavaObject::JavaObject(JavaObject&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
  // Without this test, Reset would drop the very reference that is about to be taken over.
  if (this != &other) {
    Reset();
    ref_ = std::exchange(other.ref_, nullptr);
  }
  return *this;
}

// Late in a thread's or the process's exit the VM may be out of reach; the reference is then
// left to the VM, which outlives us anyway.
void JavaObject::Reset() {
  // ref_ is null before the reference is deleted, so a second Reset, such as the destructor's,
  // finds nothing to release.
  void* ref = std::exchange(ref_, nullptr);
  if (ref == nullptr) return;
  if (JNIEnv* env = JniThreadEnv::IfAvailable()) env->DeleteGlobalRef(static_cast<jobject>(ref));
}

JavaObject JavaObject::New(std::string_view className) {
  JNIEnv& env = JniThreadEnv::Get();
  JniLocalFrame frame(env);
  jclass cls = JniClasses::Find(env, className);
  jmethodID constructor = env.GetMethodID(cls, "<init>", "()V");
  if (constructor == nullptr) {
    if (!JniPendingException::PendingIs(env, "java/lang/NoSuchMethodError")) {
      JniPendingException::ThrowIfAny(env);
    }
    // The Java exception is replaced by a C++ one that names the class; left pending, it would
    // disturb the next JNI call on this thread.
    env.ExceptionClear();
    throw JavaException("java.lang.NoSuchMethodError",
                        std::string(className) + ".<init>(): no constructor without arguments");
  }
  jobject object = env.NewObject(cls, constructor);
  JniPendingException::ThrowIfAny(env);
  // The result must be built before the frame ends, because the local reference belongs to it.
  return JniObjects::FromLocal(env, object);
}

std::string JavaObject::ClassName() const {
  if (IsNull()) return "null";
  JNIEnv& env = JniThreadEnv::Get();
  JniLocalFrame frame(env);
  return JniClasses::NameOf(env, env.GetObjectClass(static_cast<jobject>(ref_)));
}

bool JavaObject::IsInstanceOf(std::string_view className) const {
  if (IsNull()) return false;
  JNIEnv& env = JniThreadEnv::Get();
  return env.IsInstanceOf(static_cast<jobject>(ref_), JniClasses::Find(env, className));
}

bool JavaObject::IsSameObject(const JavaObject& other) const {
  // Two nulls are the same object; a null and a non-null are not.
  if (IsNull() || other.IsNull()) return IsNull() == other.IsNull();
  return JniThreadEnv::Get().IsSameObject(static_cast<jobject>(ref_),
                                          static_cast<jobject>(other.ref_));
}

std::string JavaObject::ToString() const {
  if (IsNull()) return "null";
  return CallString("toString");
}

Detail::CallResult JavaObject::Invoke(std::string_view method, Detail::ResultKind result,
                                      std::initializer_list<JavaArg> args) const {
  if (IsNull()) {
    throw JavaException("java.lang.NullPointerException",
                        "cannot call " + std::string(method) + " on a null object");
  }
  return JniCall::Instance(JniThreadEnv::Get(), static_cast<jobject>(ref_), method, result, args);
}

}  // namespace Platform::Java
