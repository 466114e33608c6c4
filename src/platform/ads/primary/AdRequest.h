#pragma once
// A request for one primary-network ad, with named text extras (e.g. "npa" = "1" for
// non-personalised ads only). Loaded ads keep the request they were loaded with.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ads::Primary {

class AdRequest {
 public:
  using Extras = std::map<std::string, std::string, std::less<>>;

  // Sets `key` to `value`, replacing an earlier value.
  AdRequest& AddExtra(std::string key, std::string value);
  std::optional<std::string> Extra(std::string_view key) const;
  const Extras& AllExtras() const { return extras_; }

 private:
  Extras extras_;
};

}  // namespace Platform::Ads::Primary
