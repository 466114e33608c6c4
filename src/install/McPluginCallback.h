#pragma once
// The app's side of the installer plugin's callback interface com.loomwing.mcplugin.McPluginCallback:
// it holds what to do when an apply request succeeds or fails, and is handed to Java as an
// implementation of that interface.
//
// Threads: the plugin reports on its own import thread. Every report is posted to the main
// thread (Platform::MainThreadDispatcher) before the stored action runs, so the actions may
// change screens; they run during the dispatcher step of a coming frame, in the order the
// reports arrived. The actions are read on the main thread only.
//
// Lifetime: the Java object made by ToJava() keeps this callback alive for as long as Java
// holds it, which may be longer than the scene; an action that refers to a scene component
// must check that the component still exists (a Platform::Ref) when it runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/java/JavaObject.h"

class McPluginCallback : public std::enable_shared_from_this<McPluginCallback> {
 public:
  using SuccessAction = std::function<void()>;
  using ErrorAction = std::function<void(const std::string& errorMessage)>;
  // Bytes written so far against what the add-on unpacks to, a few times a second during a
  // longer import, before its outcome.
  using ProgressAction = std::function<void(std::uint64_t bytesWritten, std::uint64_t bytesTotal)>;

  // A callback whose actions do nothing (one shared pair for the whole process).
  static std::shared_ptr<McPluginCallback> Create();

  // Set on the main thread before ToJava(); run on the main thread.
  SuccessAction OnOperationSuccess;
  ErrorAction OnOperationError;
  ProgressAction OnOperationProgress;

  // A new Java object implementing the plugin's McPluginCallback whose calls reach this callback.
  Platform::Java::JavaObject ToJava();

  // The plugin's reports, from any thread: each posts the stored action to the main thread.
  void onSuccess();
  void onError(const std::string& errorMessage);
  void onProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal);

 private:
  McPluginCallback();
  void OnJavaCall(const std::string& method, const std::vector<std::string>& arguments);
};
