#include "platform/java/JniLocalFrame.h"

#include "platform/java/JniPendingException.h"

namespace Platform::Java::Jni {

JniLocalFrame::JniLocalFrame(JNIEnv& env, jint capacity) : env_(env) {
  if (env_.PushLocalFrame(capacity) != 0) JniPendingException::ThrowIfAny(env_);
}

JniLocalFrame::~JniLocalFrame() { env_.PopLocalFrame(nullptr); }

}  // namespace Platform::Java::Jni
