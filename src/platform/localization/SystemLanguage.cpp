#include "platform/localization/SystemLanguage.h"

#include <array>
#include <utility>

namespace Platform::Localization {
namespace {

constexpr std::array<std::pair<SystemLanguage, std::string_view>, 24> kNames{{
    {SystemLanguage::Arabic, "Arabic"},         {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},           {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},       {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},         {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hindi, "Hindi"},           {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},       {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},         {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"}, {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},       {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},       {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},       {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"}, {SystemLanguage::Unknown, "Unknown"},
}};

}  // namespace

std::string_view NameOf(SystemLanguage language) {
  for (auto& [value, name] : kNames) {
    if (value == language) return name;
  }
  return "Unknown";
}

std::optional<SystemLanguage> FromName(std::string_view name) {
  for (auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}

}  // namespace Platform::Localization
