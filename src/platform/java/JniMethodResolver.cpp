#include "platform/java/JniMethodResolver.h"

#include <vector>

#include "platform/java/JavaException.h"
#include "platform/java/JniClasses.h"
#include "platform/java/JniLocalFrame.h"
#include "platform/java/JniObjects.h"
#include "platform/java/JniPendingException.h"
#include "platform/java/JniString.h"

namespace Platform::Java::Jni {
namespace {

constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC

// The reflection methods the search uses; their IDs stay valid for the process.
struct Reflection {
  jmethodID getMethods;
  jmethodID getName;
  jmethodID getModifiers;
  jmethodID getParameterTypes;
  jmethodID getReturnType;
  jmethodID getDeclaringClass;
  jmethodID isBridge;
  jmethodID isPrimitive;

  static const Reflection& Get(JNIEnv& env) {
    static const Reflection reflection = Load(env);
    return reflection;
  }

  static Reflection Load(JNIEnv& env) {
    jclass cls = JniClasses::Boot(env, "java/lang/Class");
    jclass method = JniClasses::Boot(env, "java/lang/reflect/Method");
    Reflection r{};
    r.getMethods = env.GetMethodID(cls, "getMethods", "()[Ljava/lang/reflect/Method;");
    r.isPrimitive = env.GetMethodID(cls, "isPrimitive", "()Z");
    r.getName = env.GetMethodID(method, "getName", "()Ljava/lang/String;");
    r.getModifiers = env.GetMethodID(method, "getModifiers", "()I");
    r.getParameterTypes = env.GetMethodID(method, "getParameterTypes", "()[Ljava/lang/Class;");
    r.getReturnType = env.GetMethodID(method, "getReturnType", "()Ljava/lang/Class;");
    r.getDeclaringClass = env.GetMethodID(method, "getDeclaringClass", "()Ljava/lang/Class;");
    r.isBridge = env.GetMethodID(method, "isBridge", "()Z");
    JniPendingException::ThrowIfAny(env);
    return r;
  }
};

const char* ResultName(Detail::ResultKind result) {
  switch (result) {
    case Detail::ResultKind::Void:
      return "void";
    case Detail::ResultKind::Bool:
      return "boolean";
    case Detail::ResultKind::Text:
      return "java.lang.String";
    case Detail::ResultKind::Object:
      return "java.lang.Object";
  }
  return "?";
}

const char* ResultSignature(Detail::ResultKind result) {
  switch (result) {
    case Detail::ResultKind::Void:
      return "V";
    case Detail::ResultKind::Bool:
      return "Z";
    case Detail::ResultKind::Text:
      return "Ljava/lang/String;";
    case Detail::ResultKind::Object:
      return "Ljava/lang/Object;";
  }
  return "V";
}

std::string JniTypeName(std::string_view binaryName) {
  std::string name(binaryName);
  for (char& c : name) {
    if (c == '.') c = '/';
  }
  return "L" + name + ";";
}

bool IsPrimitive(JNIEnv& env, jclass type) {
  const bool primitive = env.CallBooleanMethod(type, Reflection::Get(env).isPrimitive);
  JniPendingException::ThrowIfAny(env);
  return primitive;
}

struct Candidate {
  jobject method;           // local reference, kept until the call's frame ends
  jobjectArray parameters;  // likewise
};

}  // namespace

ResolvedMethod JniMethodResolver::Resolve(JNIEnv& env, jclass cls, Dispatch dispatch,
                                          std::string_view name, Detail::ResultKind result,
                                          std::initializer_list<JavaArg> args) {
  CheckTypedArguments(env, args);
  if (auto signature = ExactSignature(result, args)) {
    if (auto found = ByExactSignature(env, cls, dispatch, name, *signature)) return *found;
  }
  return ByReflection(env, cls, dispatch, name, result, args);
}

// JNI does not check argument types: an object passed as a type it is not would corrupt the
// VM. So a Typed argument must be an instance of its named type.
void JniMethodResolver::CheckTypedArguments(JNIEnv& env, std::initializer_list<JavaArg> args) {
  for (const JavaArg& arg : args) {
    if (arg.GetKind() != JavaArg::Kind::Object || arg.TypeName().empty()) continue;
    jclass type = JniClasses::Find(env, arg.TypeName());
    jobject object = JniObjects::Raw(arg.Object());
    if (object == nullptr || env.IsInstanceOf(object, type)) continue;
    JniLocalRef<jclass> actual(env, env.GetObjectClass(object));
    throw JavaException(
        "java.lang.ClassCastException",
        JniClasses::NameOf(env, actual.get()) + " is not a " + std::string(arg.TypeName()));
  }
}

std::optional<std::string> JniMethodResolver::ExactSignature(Detail::ResultKind result,
                                                             std::initializer_list<JavaArg> args) {
  std::string signature = "(";
  for (const JavaArg& arg : args) {
    switch (arg.GetKind()) {
      case JavaArg::Kind::Text:
        signature += "Ljava/lang/String;";
        break;
      case JavaArg::Kind::Bool:
        signature += "Z";
        break;
      case JavaArg::Kind::Long:
        signature += "J";
        break;
      case JavaArg::Kind::Object:
        if (arg.TypeName().empty()) return std::nullopt;
        signature += JniTypeName(arg.TypeName());
        break;
    }
  }
  return signature + ")" + ResultSignature(result);
}

std::optional<ResolvedMethod> JniMethodResolver::ByExactSignature(JNIEnv& env, jclass cls,
                                                                  Dispatch dispatch,
                                                                  std::string_view name,
                                                                  const std::string& signature) {
  const std::string methodName(name);
  jmethodID id = dispatch == Dispatch::Static
                     ? env.GetStaticMethodID(cls, methodName.c_str(), signature.c_str())
                     : env.GetMethodID(cls, methodName.c_str(), signature.c_str());
  if (id != nullptr) {
    if (dispatch == Dispatch::Instance) return ResolvedMethod{cls, id};
    // A static method may be declared by a superclass, and JNI wants that class for the call.
    JniLocalRef<jobject> reflected(env, env.ToReflectedMethod(cls, id, JNI_TRUE));
    JniPendingException::ThrowIfAny(env);
    auto owner = static_cast<jclass>(
        env.CallObjectMethod(reflected.get(), Reflection::Get(env).getDeclaringClass));
    JniPendingException::ThrowIfAny(env);
    return ResolvedMethod{owner, id};
  }
  if (JniPendingException::PendingIs(env, "java/lang/NoSuchMethodError")) {
    env.ExceptionClear();
    return std::nullopt;
  }
  JniPendingException::ThrowIfAny(env);
  return std::nullopt;
}

ResolvedMethod JniMethodResolver::ByReflection(JNIEnv& env, jclass cls, Dispatch dispatch,
                                               std::string_view name, Detail::ResultKind result,
                                               std::initializer_list<JavaArg> args) {
  const Reflection& r = Reflection::Get(env);
  JniLocalRef<jobjectArray> methods(
      env, static_cast<jobjectArray>(env.CallObjectMethod(cls, r.getMethods)));
  JniPendingException::ThrowIfAny(env);

  std::vector<Candidate> fits;
  const jsize count = env.GetArrayLength(methods.get());
  for (jsize i = 0; i < count; ++i) {
    JniLocalRef<jobject> method(env, env.GetObjectArrayElement(methods.get(), i));
    if (!IsCandidate(env, method.get(), dispatch, name, result)) continue;
    JniLocalRef<jobjectArray> parameters(
        env, static_cast<jobjectArray>(env.CallObjectMethod(method.get(), r.getParameterTypes)));
    JniPendingException::ThrowIfAny(env);
    if (!ParametersFit(env, parameters.get(), args)) continue;
    fits.push_back(Candidate{method.Keep(), parameters.Keep()});
  }

  const Candidate* best = nullptr;
  for (const Candidate& candidate : fits) {
    bool beatsAll = true;
    for (const Candidate& other : fits) {
      if (&other != &candidate && !MoreSpecific(env, candidate.parameters, other.parameters)) {
        beatsAll = false;
      }
    }
    if (beatsAll) {
      best = &candidate;
      break;
    }
  }
  if (best == nullptr) {
    const std::string method = Describe(env, cls, dispatch, name, result, args);
    throw JavaException(
        "java.lang.NoSuchMethodError",
        fits.empty() ? method : method + " is ambiguous: name the parameter types with Typed");
  }
  auto owner = static_cast<jclass>(env.CallObjectMethod(best->method, r.getDeclaringClass));
  JniPendingException::ThrowIfAny(env);
  jmethodID id = env.FromReflectedMethod(best->method);
  JniPendingException::ThrowIfAny(env);
  return ResolvedMethod{dispatch == Dispatch::Static ? owner : cls, id};
}

bool JniMethodResolver::IsCandidate(JNIEnv& env, jobject method, Dispatch dispatch,
                                    std::string_view name, Detail::ResultKind result) {
  const Reflection& r = Reflection::Get(env);
  JniLocalRef<jstring> methodName(env,
                                  static_cast<jstring>(env.CallObjectMethod(method, r.getName)));
  JniPendingException::ThrowIfAny(env);
  if (JniString::ToUtf8(env, methodName.get()) != name) return false;
  const jint modifiers = env.CallIntMethod(method, r.getModifiers);
  JniPendingException::ThrowIfAny(env);
  const bool bridge = env.CallBooleanMethod(method, r.isBridge);
  JniPendingException::ThrowIfAny(env);
  // Bridge methods are the compiler's copies of generic overrides: they would look ambiguous.
  if (bridge || ((modifiers & kStaticModifier) != 0) != (dispatch == Dispatch::Static))
    return false;
  JniLocalRef<jclass> type(env, static_cast<jclass>(env.CallObjectMethod(method, r.getReturnType)));
  JniPendingException::ThrowIfAny(env);
  return ResultFits(env, type.get(), result);
}

bool JniMethodResolver::ParametersFit(JNIEnv& env, jobjectArray parameters,
                                      std::initializer_list<JavaArg> args) {
  if (env.GetArrayLength(parameters) != static_cast<jsize>(args.size())) return false;
  jsize index = 0;
  for (const JavaArg& arg : args) {
    JniLocalRef<jclass> parameter(
        env, static_cast<jclass>(env.GetObjectArrayElement(parameters, index++)));
    if (!ParameterFits(env, parameter.get(), arg)) return false;
  }
  return true;
}

bool JniMethodResolver::ParameterFits(JNIEnv& env, jclass parameter, const JavaArg& arg) {
  switch (arg.GetKind()) {
    case JavaArg::Kind::Text:
      return env.IsAssignableFrom(JniClasses::Boot(env, "java/lang/String"), parameter);
    case JavaArg::Kind::Bool:
      return env.IsSameObject(parameter, JniClasses::Primitive(env, "java/lang/Boolean"));
    case JavaArg::Kind::Long:
      return env.IsSameObject(parameter, JniClasses::Primitive(env, "java/lang/Long"));
    case JavaArg::Kind::Object: {
      if (IsPrimitive(env, parameter)) return false;
      if (!arg.TypeName().empty()) {
        return env.IsAssignableFrom(JniClasses::Find(env, arg.TypeName()), parameter);
      }
      jobject object = JniObjects::Raw(arg.Object());
      return object == nullptr || env.IsInstanceOf(object, parameter);
    }
  }
  return false;
}

bool JniMethodResolver::ResultFits(JNIEnv& env, jclass type, Detail::ResultKind result) {
  switch (result) {
    case Detail::ResultKind::Void:
      return env.IsSameObject(type, JniClasses::Primitive(env, "java/lang/Void"));
    case Detail::ResultKind::Bool:
      return env.IsSameObject(type, JniClasses::Primitive(env, "java/lang/Boolean"));
    case Detail::ResultKind::Text:
      return env.IsSameObject(type, JniClasses::Boot(env, "java/lang/String"));
    case Detail::ResultKind::Object:
      return !IsPrimitive(env, type);
  }
  return false;
}

// Every parameter of `these` can be passed where `those` takes one.
bool JniMethodResolver::MoreSpecific(JNIEnv& env, jobjectArray these, jobjectArray those) {
  const jsize count = env.GetArrayLength(these);
  for (jsize i = 0; i < count; ++i) {
    JniLocalRef<jclass> mine(env, static_cast<jclass>(env.GetObjectArrayElement(these, i)));
    JniLocalRef<jclass> theirs(env, static_cast<jclass>(env.GetObjectArrayElement(those, i)));
    if (!env.IsAssignableFrom(mine.get(), theirs.get())) return false;
  }
  return true;
}

// E.g. "static void com.loomwing.mcplugin.PluginMinecraft.ApplyMod(java.lang.String, boolean)".
std::string JniMethodResolver::Describe(JNIEnv& env, jclass cls, Dispatch dispatch,
                                        std::string_view name, Detail::ResultKind result,
                                        std::initializer_list<JavaArg> args) {
  std::string text = dispatch == Dispatch::Static ? "static " : "";
  text += std::string(ResultName(result)) + " " + JniClasses::NameOf(env, cls) + "." +
          std::string(name) + "(";
  bool first = true;
  for (const JavaArg& arg : args) {
    if (!first) text += ", ";
    first = false;
    switch (arg.GetKind()) {
      case JavaArg::Kind::Text:
        text += "java.lang.String";
        break;
      case JavaArg::Kind::Bool:
        text += "boolean";
        break;
      case JavaArg::Kind::Long:
        text += "long";
        break;
      case JavaArg::Kind::Object:
        if (!arg.TypeName().empty()) {
          text += std::string(arg.TypeName());
        } else if (jobject object = JniObjects::Raw(arg.Object())) {
          JniLocalRef<jclass> type(env, env.GetObjectClass(object));
          text += JniClasses::NameOf(env, type.get());
        } else {
          text += "null";
        }
        break;
    }
  }
  return text + ")";
}

}  // namespace Platform::Java::Jni
