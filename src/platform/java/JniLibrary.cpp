#include "platform/java/JniLibrary.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/java/JvmLocations.h"
#include "platform/loader/SharedLibrary.h"

namespace Platform::Java::Jni {
namespace {

constexpr const char* kLibraryName = "libjvm.so";

std::filesystem::path RealPath(const std::filesystem::path& path) {
  std::error_code error;
  auto real = std::filesystem::canonical(path, error);
  return error ? path : real;
}

std::optional<JniLibrary> Resolve(void* handle, std::string& error) {
  JniLibrary library;
  library.createVm = reinterpret_cast<JniLibrary::CreateVmFunction>(dlsym(handle, "JNI_CreateJavaVM"));
  library.createdVms = reinterpret_cast<JniLibrary::CreatedVmsFunction>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
  if (library.createVm == nullptr || library.createdVms == nullptr) {
    error += "; the library has no JNI invocation functions";
    return std::nullopt;
  }
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(library.createVm), &info) != 0 && info.dli_fname) {
    library.path = RealPath(info.dli_fname);
  }
  return library;
}

}  // namespace

std::optional<JniLibrary> JniLibrary::Load(std::string& error) {
  // A host program or test harness may have loaded a VM library already: use that one.
  if (void* loaded = dlopen(kLibraryName, RTLD_NOW | RTLD_NOLOAD)) return Resolve(loaded, error);
  const auto locations = JvmLocations::FromEnvironment();
  const auto libraries = locations.Libraries();
  if (libraries.empty()) {
    error = locations.NoneFound();
    return std::nullopt;
  }
  for (const auto& path : libraries) {
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return Resolve(handle, error);
    const char* reason = dlerror();
    error += (error.empty() ? "" : "; ") + std::string(reason ? reason : path.string() + ": not loadable");
  }
  error = "libjvm could not be opened (" + error + ")";
  return std::nullopt;
}

const JniLibrary* JniLibrary::Open(std::string& error) { return Loader::LoadOnce<JniLibrary>(error); }

}  // namespace Platform::Java::Jni
