#pragma once
// How an HTTP request (or a packaged-file read) ended, or that it is still running.
#include <string_view>

namespace Platform {

enum class HttpResult {
  InProgress,           // not sent yet, or still running
  Success,              // the whole body arrived with a non-error status
  ConnectionError,      // no usable answer: bad URL, scheme refused, unreachable, timed out, missing file
  ProtocolError,        // the server answered with an error status (4xx/5xx)
  DataProcessingError,  // an answer arrived but could not be taken in (body over the size cap)
};

// A short English name for logs and test messages, e.g. "ProtocolError".
std::string_view ToString(HttpResult result);

}  // namespace Platform
