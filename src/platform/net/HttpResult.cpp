#include "platform/net/HttpResult.h"

namespace Platform {

std::string_view ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress:
      return "InProgress";
    case HttpResult::Success:
      return "Success";
    case HttpResult::ConnectionError:
      return "ConnectionError";
    case HttpResult::ProtocolError:
      return "ProtocolError";
    case HttpResult::DataProcessingError:
      return "DataProcessingError";
  }
  return "Unknown";
}

}  // namespace Platform
