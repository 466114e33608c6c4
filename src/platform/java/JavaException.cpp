/*
 * Builds the what() text from the class name and message before both strings are moved into the
 * members that ClassName() and Message() return.
 */
#include "platform/java/JavaException.h"

#include <utility>

namespace Platform::Java {

JavaException::JavaException(std::string className, std::string message)
    : std::runtime_error(Describe(className, message)),
      className_(std::move(className)),
      message_(std::move(message)) {}

std::string JavaException::Describe(const std::string& className, const std::string& message) {
  return message.empty() ? className : className + ": " + message;
}

}  // namespace Platform::Java
