/*
 * Turns a StaticTarget into a class and passes the call on to JniCall::Static. A name is looked up
 * through JniClasses::Find; an object supplies its own runtime class, which may be a subclass of
 * the type the caller has in mind.
 */
#include "platform/java/JavaStatic.h"

#include <string>

#include "platform/java/JavaException.h"
#include "platform/java/JniCall.h"
#include "platform/java/JniClasses.h"
#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniObjects.h"
#include "platform/java/JniThreadEnv.h"

namespace Platform::Java::Detail {

using namespace Jni;

CallResult InvokeStatic(StaticTarget target, std::string_view method, ResultKind result,
                        std::initializer_list<JavaArg> args) {
  JNIEnv& env = JniThreadEnv::Get();
  if (const JavaObject* object = target.Object()) {
    // Checked first because GetObjectClass needs a real object.
    if (object->IsNull()) {
      throw JavaException("java.lang.NullPointerException",
                          "cannot call static " + std::string(method) + " on the class of null");
    }
    JniLocalFrame frame(env);
    JniLocalRef<jclass> cls(env, env.GetObjectClass(JniObjects::Raw(*object)));
    return JniCall::Static(env, cls.get(), method, result, args);
  }
  return JniCall::Static(env, JniClasses::Find(env, target.ClassName()), method, result, args);
}

}  // namespace Platform::Java::Detail
