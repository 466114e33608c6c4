#pragma once
// Tells whether the device reaches the internet, by one GET request to a well-known public
// web host (a setting). Creates itself on first use on a scene object named "InternetHelper".
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"

class InternetHelper : public Platform::Component {
 public:
  static InternetHelper* Instance();

  // Setting: the address the check requests.
  static void SetConnectivityHost(std::string url) { connectivityHost = std::move(url); }

  // One check; `result` runs once, on the main thread, when the request has finished.
  void CheckInternetConnection(std::function<void(bool)> result);

 protected:
  static void Init();

 private:
  Platform::FrameTask CheckConnectionInternal(std::function<void(bool)> result);

  static inline Platform::Ref<InternetHelper> instance;
  static inline std::string connectivityHost = "https://www.wikipedia.org/";
};
