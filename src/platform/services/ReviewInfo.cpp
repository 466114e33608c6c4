#include "platform/services/ReviewInfo.h"

#include <cstdio>

namespace Platform::Review {

std::string ReviewInfo::ToString() const {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", issuedAt_);
  return "ReviewInfo(id " + std::to_string(id_) + ", issued at " + seconds + " s)";
}

}  // namespace Platform::Review
