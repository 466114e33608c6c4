#include "install/McPluginCallback.h"

#include <cstdlib>

#include <vector>

#include "install/PluginNames.h"
#include "platform/java/JavaProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace {

const McPluginCallback::SuccessAction& DoNothingOnSuccess() {
  static const McPluginCallback::SuccessAction action = [] {};
  return action;
}

const McPluginCallback::ErrorAction& DoNothingOnError() {
  static const McPluginCallback::ErrorAction action = [](const std::string&) {};
  return action;
}

}  // namespace

std::shared_ptr<McPluginCallback> McPluginCallback::Create() {
  return std::shared_ptr<McPluginCallback>(new McPluginCallback());
}

McPluginCallback::McPluginCallback() : OnOperationSuccess(DoNothingOnSuccess()), OnOperationError(DoNothingOnError()) {}

Platform::Java::JavaObject McPluginCallback::ToJava() {
  // The handler holds this callback, the Java proxy holds the handler: no reference back to the
  // proxy from here, so both go once Java lets go of the proxy.
  std::shared_ptr<McPluginCallback> self = shared_from_this();
  return Platform::Java::JavaProxy::Create(
      LoomwingMods::Install::kCallbackInterface,
      [self](const std::string& method, const std::vector<std::string>& args) {
        self->OnJavaCall(method, args);
      });
}

void McPluginCallback::OnJavaCall(const std::string& method, const std::vector<std::string>& arguments) {
  const std::string firstArgument = arguments.empty() ? std::string() : arguments.front();
  if (method == "onSuccess") {
    onSuccess();
  } else if (method == "onError") {
    onError(firstArgument);
  } else if (method == "onProgress" && arguments.size() == 2) {
    onProgress(std::strtoull(arguments[0].c_str(), nullptr, 10), std::strtoull(arguments[1].c_str(), nullptr, 10));
  } else {
    Platform::Log::Warning("McPluginCallback: unknown call from the plugin: " + method);
  }
}

// The plugin calls from its own thread; the actions change screens, so they run on the main
// thread. Only the shared pointer is touched here; the actions are read there.
void McPluginCallback::onSuccess() {
  Platform::MainThreadDispatcher::Post([self = shared_from_this()] { self->OnOperationSuccess(); });
}

void McPluginCallback::onProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) {
  Platform::MainThreadDispatcher::Post([self = shared_from_this(), bytesWritten, bytesTotal] {
    if (self->OnOperationProgress) self->OnOperationProgress(bytesWritten, bytesTotal);
  });
}

void McPluginCallback::onError(const std::string& errorMessage) {
  Platform::MainThreadDispatcher::Post(
      [self = shared_from_this(), errorMessage] { self->OnOperationError(errorMessage); });
}
