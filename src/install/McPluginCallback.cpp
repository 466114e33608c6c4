#include "install/McPluginCallback.h"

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
        self->OnJavaCall(method, args.empty() ? std::string() : args.front());
      });
}

void McPluginCallback::OnJavaCall(const std::string& method, const std::string& firstArgument) {
  if (method == "onSuccess") {
    onSuccess();
  } else if (method == "onError") {
    onError(firstArgument);
  } else {
    Platform::Log::Warning("McPluginCallback: unknown call from the plugin: " + method);
  }
}

// The plugin calls from its own thread; the actions change screens, so they run on the main
// thread. Only the shared pointer is touched here; the actions are read there.
void McPluginCallback::onSuccess() {
  Platform::MainThreadDispatcher::Post([self = shared_from_this()] { self->OnOperationSuccess(); });
}

void McPluginCallback::onError(const std::string& errorMessage) {
  Platform::MainThreadDispatcher::Post(
      [self = shared_from_this(), errorMessage] { self->OnOperationError(errorMessage); });
}
