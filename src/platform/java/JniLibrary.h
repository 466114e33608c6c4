#pragma once
// Internal, desktop. libjvm, opened with dlopen the first time a VM is needed, so a run that
// never calls Java (--help, the tour without a manual install) never maps it. Looked for: already
// loaded in the process, else where JvmLocations says, in its order. Thread-safe; the library
// stays open for the process's life.
#include <jni.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Java::Jni {

class JniLibrary {
 public:
  using CreateVmFunction = jint (*)(JavaVM**, void**, void*);
  using CreatedVmsFunction = jint (*)(JavaVM**, jsize, jsize*);

  // The two entry points, or null with `error` filled (every place tried, with the reason; or,
  // with no runtime anywhere, which package to install).
  static const JniLibrary* Open(std::string& error);
  // What Open does on its first call.
  static std::optional<JniLibrary> Load(std::string& error);

  CreateVmFunction createVm = nullptr;
  CreatedVmsFunction createdVms = nullptr;
  // The library opened, with its links followed.
  std::filesystem::path path;
};

}  // namespace Platform::Java::Jni
