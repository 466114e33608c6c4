#pragma once
// The outcome codes of the store's in-app review service: one means success, every other one
// is a failure with a name.
#include <string>

namespace Platform::Review {

enum class ReviewErrorCode {
  NoError,            // success
  ApiNotAvailable,    // the store app on this device is too old for in-app review
  PlayStoreNotFound,  // no store app is installed
  InvalidRequest,     // the review information is missing, foreign or already used
  NetworkError,       // the store could not be reached
  InternalError,      // the store failed in a way it does not explain
};

// The code's name, e.g. "ApiNotAvailable".
std::string ToString(ReviewErrorCode code);

}  // namespace Platform::Review
