#pragma once
// A Java exception met by a bridge call, as a C++ error. A missing class or method is one too
// (java.lang.NoClassDefFoundError / java.lang.NoSuchMethodError naming what was looked for).
// what() reads "<Java class>: <message>", e.g. "java.lang.IllegalStateException: no game folder",
// or just the class when the exception has no message.
#include <stdexcept>
#include <string>

namespace Platform::Java {

class JavaException : public std::runtime_error {
 public:
  JavaException(std::string className, std::string message);

  // Binary name of the exception's class, e.g. "java.lang.IllegalStateException".
  const std::string& ClassName() const { return className_; }
  // The exception's message; empty when it had none.
  const std::string& Message() const { return message_; }

 private:
  static std::string Describe(const std::string& className, const std::string& message);

  std::string className_;
  std::string message_;
};

}  // namespace Platform::Java
