#pragma once
// Internal, desktop. libjvm, opened with dlopen the first time a VM is needed, so a run that
// never calls Java (--help, the tour without a manual install) never maps it. Looked for, in
// order: already loaded in the process, $LOOMWING_LIBJVM, the JDK the program was built
// against, $JAVA_HOME/lib/server. Thread-safe; the library stays open for the process's life.
#include <jni.h>

#include <optional>
#include <string>

namespace Platform::Java::Jni {

class JniLibrary {
 public:
  using CreateVmFunction = jint (*)(JavaVM**, void**, void*);
  using CreatedVmsFunction = jint (*)(JavaVM**, jsize, jsize*);

  // The two entry points, or null with `error` filled (every place tried, with the reason).
  static const JniLibrary* Open(std::string& error);
  // What Open does on its first call.
  static std::optional<JniLibrary> Load(std::string& error);

  CreateVmFunction createVm = nullptr;
  CreatedVmsFunction createdVms = nullptr;
};

}  // namespace Platform::Java::Jni
