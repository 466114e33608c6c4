#include "platform/java/JniLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include "platform/loader/SharedLibrary.h"

namespace Platform::Java::Jni {
namespace {

constexpr const char* kLibraryName = "libjvm.so";

std::vector<std::string> Candidates() {
  std::vector<std::string> paths;
  if (const char* fromEnv = std::getenv("LOOMWING_LIBJVM"); fromEnv && *fromEnv) paths.emplace_back(fromEnv);
  paths.emplace_back(LW_JVM_LIBRARY_PATH);
  if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
    paths.push_back(std::string(home) + "/lib/server/" + kLibraryName);
  }
  return paths;
}

std::optional<JniLibrary> Resolve(void* handle, std::string& error) {
  JniLibrary library;
  library.createVm = reinterpret_cast<JniLibrary::CreateVmFunction>(dlsym(handle, "JNI_CreateJavaVM"));
  library.createdVms = reinterpret_cast<JniLibrary::CreatedVmsFunction>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
  if (library.createVm == nullptr || library.createdVms == nullptr) {
    error += "; the library has no JNI invocation functions";
    return std::nullopt;
  }
  return library;
}

}  // namespace

std::optional<JniLibrary> JniLibrary::Load(std::string& error) {
  // A host program or test harness may have loaded a VM library already: use that one.
  if (void* loaded = dlopen(kLibraryName, RTLD_NOW | RTLD_NOLOAD)) return Resolve(loaded, error);
  for (const auto& path : Candidates()) {
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return Resolve(handle, error);
    const char* reason = dlerror();
    error += (error.empty() ? "" : "; ") + std::string(reason ? reason : path + ": not loadable");
  }
  error = "libjvm could not be opened (" + error + ")";
  return std::nullopt;
}

const JniLibrary* JniLibrary::Open(std::string& error) { return Loader::LoadOnce<JniLibrary>(error); }

}  // namespace Platform::Java::Jni
