#pragma once
// A localized rich-text label with a fallback text and composite-format arguments ({0},
// {1}, … and doubled braces for single ones). It can instead show a text code builds in the
// current language (ShowBuiltText), built again at each language change.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/localization/LocalizedComponent.h"

class LocalizedRichText : public Platform::Localization::LocalizedComponent {
 public:
  using Arg = std::optional<std::string>;

  // Scene settings. FallbackText is shown when the phrase has no translation.
  std::string FallbackText;
  std::optional<std::vector<Arg>> Args;

  // Sets argument `index` (growing Args as needed) and rebuilds the label when it changed.
  void SetArg(const Arg& arg, int index);
  // From now on the label shows what `build` gives, in the current language; a phrase set
  // with ShowPhrase takes over again.
  void ShowBuiltText(std::function<std::string()> build);
  void ShowPhrase(const std::string& phrase);

 protected:
  void OnTranslation(const std::optional<std::string>& translation) override;
  void OnCreate() override;

 private:
  std::function<std::string()> build_;
};
