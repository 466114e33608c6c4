#include "core/TextDownloader.h"

#include "core/LazySceneComponent.h"
#include "platform/net/HttpRequest.h"

TextDownloader* TextDownloader::Instance() {
  Init();
  return instance.Get();
}

void TextDownloader::Init() { LoomwingMods::Core::EnsureLazyComponent(instance, "TextDownloader"); }

void TextDownloader::DownloadConfig(const std::string& url, TextCallback callback) {
  StartTask(DownloadConfigInternal(url, std::move(callback)));
}

Platform::FrameTask TextDownloader::DownloadConfigInternal(std::string url, TextCallback callback) {
  Platform::HttpRequest request(url);
  request.Send();
  co_await Platform::WaitUntil{[&request] { return request.IsDone(); }};
  if (!callback) co_return;
  if (request.Result() == Platform::HttpResult::Success) {
    callback(request.Text());
  } else {
    callback(std::nullopt);
  }
}
