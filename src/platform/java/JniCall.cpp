#include "platform/java/JniCall.h"

#include <vector>

#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniMethodResolver.h"
#include "platform/java/JniObjects.h"
#include "platform/java/JniPendingException.h"
#include "platform/java/JniString.h"

namespace Platform::Java::Jni {
namespace {

constexpr jint kCallFrameCapacity = 32;

}  // namespace

Detail::CallResult JniCall::Static(JNIEnv& env, jclass cls, std::string_view method,
                                   Detail::ResultKind result, std::initializer_list<JavaArg> args) {
  JniLocalFrame frame(env, kCallFrameCapacity);
  const ResolvedMethod found =
      JniMethodResolver::Resolve(env, cls, Dispatch::Static, method, result, args);
  const std::vector<jvalue> values = Values(env, args);
  jboolean flag = JNI_FALSE;
  jobject object = nullptr;
  switch (result) {
    case Detail::ResultKind::Void:
      env.CallStaticVoidMethodA(found.owner, found.id, values.data());
      break;
    case Detail::ResultKind::Bool:
      flag = env.CallStaticBooleanMethodA(found.owner, found.id, values.data());
      break;
    case Detail::ResultKind::Text:
    case Detail::ResultKind::Object:
      object = env.CallStaticObjectMethodA(found.owner, found.id, values.data());
      break;
  }
  return Finish(env, result, flag, object);
}

Detail::CallResult JniCall::Instance(JNIEnv& env, jobject target, std::string_view method,
                                     Detail::ResultKind result,
                                     std::initializer_list<JavaArg> args) {
  JniLocalFrame frame(env, kCallFrameCapacity);
  JniLocalRef<jclass> cls(env, env.GetObjectClass(target));
  const ResolvedMethod found =
      JniMethodResolver::Resolve(env, cls.get(), Dispatch::Instance, method, result, args);
  const std::vector<jvalue> values = Values(env, args);
  jboolean flag = JNI_FALSE;
  jobject object = nullptr;
  switch (result) {
    case Detail::ResultKind::Void:
      env.CallVoidMethodA(target, found.id, values.data());
      break;
    case Detail::ResultKind::Bool:
      flag = env.CallBooleanMethodA(target, found.id, values.data());
      break;
    case Detail::ResultKind::Text:
    case Detail::ResultKind::Object:
      object = env.CallObjectMethodA(target, found.id, values.data());
      break;
  }
  return Finish(env, result, flag, object);
}

// Texts become local Strings of the call's frame; objects are passed as their global refs.
std::vector<jvalue> JniCall::Values(JNIEnv& env, std::initializer_list<JavaArg> args) {
  std::vector<jvalue> values;
  values.reserve(args.size());
  for (const JavaArg& arg : args) {
    jvalue value{};
    switch (arg.GetKind()) {
      case JavaArg::Kind::Text:
        value.l = JniString::ToJava(env, arg.Text());
        break;
      case JavaArg::Kind::Bool:
        value.z = arg.Flag() ? JNI_TRUE : JNI_FALSE;
        break;
      case JavaArg::Kind::Long:
        value.j = static_cast<jlong>(arg.Number());
        break;
      case JavaArg::Kind::Object:
        value.l = JniObjects::Raw(arg.Object());
        break;
    }
    values.push_back(value);
  }
  return values;
}

Detail::CallResult JniCall::Finish(JNIEnv& env, Detail::ResultKind result, jboolean flag,
                                   jobject object) {
  JniPendingException::ThrowIfAny(env);
  Detail::CallResult out;
  out.flag = flag == JNI_TRUE;
  if (result == Detail::ResultKind::Text)
    out.text = JniString::ToUtf8(env, static_cast<jstring>(object));
  if (result == Detail::ResultKind::Object) out.object = JniObjects::FromLocal(env, object);
  return out;
}

}  // namespace Platform::Java::Jni
