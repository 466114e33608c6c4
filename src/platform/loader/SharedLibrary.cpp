#include "platform/loader/SharedLibrary.h"

#include <dlfcn.h>

#include <cstdlib>

namespace Platform::Loader {

SharedLibrary::SharedLibrary(const std::string& name) {
  handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    error_ = reason != nullptr ? reason : name + ": cannot be opened";
  }
}

void* SharedLibrary::Find(const char* symbol) {
  if (handle_ == nullptr) return nullptr;
  void* address = dlsym(handle_, symbol);
  if (address == nullptr && error_.empty()) {
    error_ = std::string("the library has no ") + symbol;
  }
  return address;
}

std::string SharedLibrary::Failure(const std::string& what) const {
  return error_.empty() ? std::string() : what + " could not be opened (" + error_ + ")";
}

std::string SharedLibrary::NameOr(const char* variable, const char* name) {
  const char* fromEnvironment = std::getenv(variable);
  return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : name;
}

}  // namespace Platform::Loader
