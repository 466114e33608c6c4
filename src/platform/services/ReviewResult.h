#pragma once
// The outcome of one review-service operation: an error code, and on success the value
// (which a store may still leave absent).
#include <optional>
#include <string>

#include "platform/services/ReviewErrorCode.h"

namespace Platform::Review {

// The value of an operation that reports nothing but its end (launching the flow): the store
// never says whether the user rated.
struct Empty {
  std::string ToString() const { return "finished"; }
};

template <class T>
struct Result {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::optional<T> value;

  bool IsSuccess() const { return error == ReviewErrorCode::NoError; }

  static Result Success(T value) { return Result{ReviewErrorCode::NoError, std::move(value)}; }
  static Result Failure(ReviewErrorCode code) { return Result{code, std::nullopt}; }
};

}  // namespace Platform::Review
