/*
 * Writes and reads the named extras of a request.
 */
#include "platform/ads/primary/AdRequest.h"

namespace Platform::Ads::Primary {

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
  extras_[std::move(key)] = std::move(value);
  return *this;
}

std::optional<std::string> AdRequest::Extra(std::string_view key) const {
  // The map's std::less<> comparator allows this lookup without building a std::string.
  auto found = extras_.find(key);
  if (found == extras_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Platform::Ads::Primary
