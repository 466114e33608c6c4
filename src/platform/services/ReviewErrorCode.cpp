#include "platform/services/ReviewErrorCode.h"

namespace Platform::Review {

std::string ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ApiNotAvailable: return "ApiNotAvailable";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::NetworkError: return "NetworkError";
    case ReviewErrorCode::InternalError: return "InternalError";
  }
  return "Unknown(" + std::to_string(static_cast<int>(code)) + ")";
}

}  // namespace Platform::Review
