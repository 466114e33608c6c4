#include "platform/java/JniVm.h"

#include "platform/java/JavaVm.h"

namespace Platform::Java::Jni {

JavaVM& JniVm::Running() {
  if (JavaVM* vm = IfRunning()) return *vm;
  JavaVm::Start();
  return *IfRunning();
}

}  // namespace Platform::Java::Jni
