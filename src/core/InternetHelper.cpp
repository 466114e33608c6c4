#include "core/InternetHelper.h"

#include "core/LazySceneComponent.h"
#include "platform/net/HttpRequest.h"

InternetHelper* InternetHelper::Instance() {
  Init();
  return instance.Get();
}

void InternetHelper::Init() { LoomwingMods::Core::EnsureLazyComponent(instance, "InternetHelper"); }

void InternetHelper::CheckInternetConnection(std::function<void(bool)> result) {
  StartTask(CheckConnectionInternal(std::move(result)));
}

Platform::FrameTask InternetHelper::CheckConnectionInternal(std::function<void(bool)> result) {
  Platform::HttpRequest request(connectivityHost);
  request.Send();
  co_await Platform::WaitUntil{[&request] { return request.IsDone(); }};
  if (result) result(request.Result() == Platform::HttpResult::Success);
}
