#pragma once
// A metadata record for the secondary network: a category (e.g. "gdpr", "privacy") with named
// text entries (e.g. "consent" = "true"). Handed over with Advertisement::SetMetaData.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ads::Secondary {

class MetaData {
 public:
  using Entry = std::pair<std::string, std::string>;

  explicit MetaData(std::string category) : category_(std::move(category)) {}

  // Sets `key` to `value`; a key set again keeps its place and takes the new value.
  void Set(std::string key, std::string value);
  const std::string& Category() const { return category_; }
  std::optional<std::string> Get(std::string_view key) const;
  // In the order first set.
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::string category_;
  std::vector<Entry> entries_;
};

}  // namespace Platform::Ads::Secondary
