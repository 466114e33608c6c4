#pragma once
// Static Java methods, called by name on a class given by name or by one of its objects
// (CallStaticVoid(plugin, "ApplyMod", path, saveName, authority)). The method is looked up by
// name on that class and matched to the arguments' types (JavaArg.h) and to the result asked
// for. Any thread; errors as JavaException (a missing class: NoClassDefFoundError, a missing
// or ambiguous method: NoSuchMethodError, both naming what was looked for).
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/java/JavaArg.h"
#include "platform/java/JavaObject.h"

namespace Platform::Java {

// The class whose static method is called: a class name, or the class of an object.
class StaticTarget {
 public:
  StaticTarget(std::string_view className) : className_(className) {}
  StaticTarget(const std::string& className) : className_(className) {}
  StaticTarget(const char* className) : className_(className) {}
  StaticTarget(const JavaObject& object) : object_(&object) {}

  // Null when the class is given by name.
  const JavaObject* Object() const { return object_; }
  std::string_view ClassName() const { return className_; }

 private:
  std::string_view className_;
  const JavaObject* object_ = nullptr;
};

namespace Detail {
CallResult InvokeStatic(StaticTarget target, std::string_view method, ResultKind result,
                        std::initializer_list<JavaArg> args);
}  // namespace Detail

template <class... Args>
void CallStaticVoid(StaticTarget target, std::string_view method, const Args&... args) {
  Detail::InvokeStatic(target, method, Detail::ResultKind::Void, {JavaArg(args)...});
}

template <class... Args>
bool CallStaticBool(StaticTarget target, std::string_view method, const Args&... args) {
  return Detail::InvokeStatic(target, method, Detail::ResultKind::Bool, {JavaArg(args)...}).flag;
}

template <class... Args>
std::string CallStaticString(StaticTarget target, std::string_view method, const Args&... args) {
  return Detail::InvokeStatic(target, method, Detail::ResultKind::Text, {JavaArg(args)...}).text;
}

template <class... Args>
JavaObject CallStaticObject(StaticTarget target, std::string_view method, const Args&... args) {
  return Detail::InvokeStatic(target, method, Detail::ResultKind::Object, {JavaArg(args)...})
      .object;
}

}  // namespace Platform::Java
