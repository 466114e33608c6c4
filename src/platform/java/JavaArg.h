#pragma once
// One argument of a Java call, converted from a C++ value. The Java parameter type follows
// from the C++ type:
//   std::string, std::string_view, const char*   -> java.lang.String   (a text)
//   bool                                         -> boolean
//   std::int64_t                                 -> long
//   JavaObject                                   -> any reference type the object is an
//                                                   instance of (the method is found by name
//                                                   and matched through reflection)
//   Typed{object, "com.example.Listener"}        -> exactly that class or interface
// Other numbers and pointers do not convert: they would silently turn into a boolean or a long.
// An argument refers to the C++ value it was made from; it lives only for the call.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform::Java {

class JavaObject;

// An object argument whose Java parameter type is named, for an exact method match.
struct Typed {
  const JavaObject& object;
  std::string_view typeName;
};

class JavaArg {
 public:
  enum class Kind { Text, Bool, Long, Object };

  JavaArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  JavaArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  JavaArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  JavaArg(bool flag) : kind_(Kind::Bool), flag_(flag) {}
  JavaArg(std::int64_t number) : kind_(Kind::Long), number_(number) {}
  JavaArg(const JavaObject& object) : kind_(Kind::Object), object_(&object) {}
  JavaArg(Typed typed) : kind_(Kind::Object), object_(&typed.object), typeName_(typed.typeName) {}

  template <class T>
  requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) JavaArg(T)
  = delete;
  template <class T>
  JavaArg(T*) = delete;

  Kind GetKind() const { return kind_; }
  std::string_view Text() const { return text_; }
  bool Flag() const { return flag_; }
  std::int64_t Number() const { return number_; }
  const JavaObject& Object() const { return *object_; }
  // The named parameter type of an object argument, or empty when it is to be matched.
  std::string_view TypeName() const { return typeName_; }

 private:
  Kind kind_;
  std::string_view text_;
  bool flag_ = false;
  std::int64_t number_ = 0;
  const JavaObject* object_ = nullptr;
  std::string_view typeName_;
};

}  // namespace Platform::Java
