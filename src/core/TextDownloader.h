#pragma once
// Fetches a text document by web address and hands the text, or none, to a callback.
// Creates itself on first use on a scene object named "TextDownloader".
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"

class TextDownloader : public Platform::Component {
 public:
  using TextCallback = std::function<void(const std::optional<std::string>&)>;

  static TextDownloader* Instance();

  // One download; `callback` runs once, on the main thread, with the body text (empty text for
  // an empty body) on success and none on any failure.
  void DownloadConfig(const std::string& url, TextCallback callback);

 protected:
  static void Init();

 private:
  Platform::FrameTask DownloadConfigInternal(std::string url, TextCallback callback);

  static inline Platform::Ref<TextDownloader> instance;
};
