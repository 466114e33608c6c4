#include "platform/java/JniObjects.h"

#include "platform/java/JniPendingException.h"

namespace Platform::Java::Jni {

JavaObject JniObjects::FromLocal(JNIEnv& env, jobject local) {
  JavaObject object;
  if (local == nullptr) return object;
  object.ref_ = env.NewGlobalRef(local);
  if (object.ref_ == nullptr) JniPendingException::ThrowIfAny(env);
  return object;
}

}  // namespace Platform::Java::Jni
