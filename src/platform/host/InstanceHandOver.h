#pragma once
// Desktop. A later start's side of AppInstance: hands its request to the app that holds the data
// folder, and waits (briefly) for it to say it took it.
#include <filesystem>
#include <string>

#include "platform/host/InstanceSocket.h"

namespace Platform::Host {

class InstanceHandOver {
 public:
  // True once the running app has taken `request`; false with `error` (it does not answer, or
  // its socket is not that of this user's).
  static bool Send(const std::filesystem::path& dataFolder, const InstanceRequest& request, std::string& error);
};

}  // namespace Platform::Host
