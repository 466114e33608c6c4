#pragma once
// Limits and identity applied to every request the HTTP client sends. A request takes a copy of
// the client's settings when it is sent, so changing them never affects a running transfer.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct HttpSettings {
  // Gives up when no connection is made within this time.
  long connectTimeoutSeconds = 10;
  // Aborts a transfer that stays below lowSpeedLimitBytesPerSecond for lowSpeedTimeSeconds,
  // so a stalled server cannot hold a request open forever.
  long lowSpeedLimitBytesPerSecond = 1;
  long lowSpeedTimeSeconds = 30;
  // A whole request ends within this time however its server trickles (4 bytes a second pass the
  // low-speed check): a text answer, and a file (a download, a packaged file read).
  double textDeadlineSeconds = 60.0;
  double fileDeadlineSeconds = 30.0 * 60.0;
  // Largest response body taken in; a bigger one ends in DataProcessingError while receiving.
  // A text answer (the ad unit keys, a connectivity check) is held in memory; a file is streamed
  // to disk (a download) or read whole (a packaged file) up to the staging limit.
  std::uint64_t maxTextBodyBytes = 512ull * 1024;
  std::uint64_t maxFileBodyBytes = 256ull * 1024 * 1024;
  long maxRedirects = 5;
  // Schemes a web request and its redirects may use. "file" is never taken from here: it is only
  // allowed for a request created for a file:// URL, and redirects can never lead to it.
  std::vector<std::string> allowedSchemes{"http", "https"};
  std::string userAgent = "LoomwingMods/0.1";
};

}  // namespace Platform
