#include "platform/ads/secondary/MetaData.h"

namespace Platform::Ads::Secondary {

void MetaData::Set(std::string key, std::string value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

std::optional<std::string> MetaData::Get(std::string_view key) const {
  for (auto& entry : entries_) {
    if (entry.first == key) return entry.second;
  }
  return std::nullopt;
}

}  // namespace Platform::Ads::Secondary
