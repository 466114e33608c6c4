#pragma once
// A Java object held from C++: a JNI global reference, so it stays valid on every thread and
// across calls; a copy is another reference to the same object, and the last one to go away
// releases it. A default-made JavaObject is null (Java's null).
//
// Calls (CallVoid/CallBool/CallString/CallObject) run instance methods found by name and
// matched to the arguments' types (see JavaArg.h) and to the result asked for. They may be
// made from any thread; a C++ thread is attached to the VM on its first call and detached
// when it ends. A Java exception, or a missing class or method, is thrown as JavaException.
// A null String result reads as an empty text.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/java/JavaArg.h"

namespace Platform::Java {

namespace Jni {
struct JniObjects;
}
namespace Detail {
enum class ResultKind { Void, Bool, Text, Object };
struct CallResult;
}  // namespace Detail

class JavaObject {
 public:
  JavaObject() = default;
  ~JavaObject();
  JavaObject(const JavaObject& other);
  JavaObject& operator=(const JavaObject& other);
  JavaObject(JavaObject&& other) noexcept;
  JavaObject& operator=(JavaObject&& other) noexcept;

  // A new object of the named class ("com.loomwing.mcplugin.PluginMinecraft"), made with its
  // no-argument constructor.
  static JavaObject New(std::string_view className);

  bool IsNull() const { return ref_ == nullptr; }
  explicit operator bool() const { return !IsNull(); }
  void Reset();

  // Binary name of the object's class, e.g. "com.loomwing.host.DesktopActivity".
  std::string ClassName() const;
  bool IsInstanceOf(std::string_view className) const;
  bool IsSameObject(const JavaObject& other) const;
  // The object's toString(); "null" for null.
  std::string ToString() const;

  template <class... Args>
  void CallVoid(std::string_view method, const Args&... args) const;
  template <class... Args>
  bool CallBool(std::string_view method, const Args&... args) const;
  template <class... Args>
  std::string CallString(std::string_view method, const Args&... args) const;
  template <class... Args>
  JavaObject CallObject(std::string_view method, const Args&... args) const;

 private:
  friend struct Jni::JniObjects;

  Detail::CallResult Invoke(std::string_view method, Detail::ResultKind result,
                            std::initializer_list<JavaArg> args) const;

  void* ref_ = nullptr;  // a JNI global reference, or null
};

namespace Detail {
struct CallResult {
  bool flag = false;
  std::string text;
  JavaObject object;
};
}  // namespace Detail

template <class... Args>
void JavaObject::CallVoid(std::string_view method, const Args&... args) const {
  Invoke(method, Detail::ResultKind::Void, {JavaArg(args)...});
}

template <class... Args>
bool JavaObject::CallBool(std::string_view method, const Args&... args) const {
  return Invoke(method, Detail::ResultKind::Bool, {JavaArg(args)...}).flag;
}

template <class... Args>
std::string JavaObject::CallString(std::string_view method, const Args&... args) const {
  return Invoke(method, Detail::ResultKind::Text, {JavaArg(args)...}).text;
}

template <class... Args>
JavaObject JavaObject::CallObject(std::string_view method, const Args&... args) const {
  return Invoke(method, Detail::ResultKind::Object, {JavaArg(args)...}).object;
}

}  // namespace Platform::Java
