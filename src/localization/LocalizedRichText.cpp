#include "localization/LocalizedRichText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/ui/RichTextLabel.h"

void LocalizedRichText::OnCreate() {
  if (!FallbackText.empty()) return;
  if (auto* label = GetComponent<Platform::UI::RichTextLabel>()) FallbackText = label->Text();
}

void LocalizedRichText::OnTranslation(const std::optional<std::string>& translation) {
  auto* label = GetComponent<Platform::UI::RichTextLabel>();
  if (!label) return;
  if (build_) {
    label->SetText(build_());
    return;
  }
  const std::string& base = translation ? *translation : FallbackText;
  if (!Args || Args->empty()) {
    label->SetText(base);
    return;
  }
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const auto& arg : *Args) values.push_back(arg.value_or(std::string()));
  try {
    label->SetText(fmt::vformat(base, values));
  } catch (const fmt::format_error& error) {
    // The label keeps the text it had.
    Platform::Log::Warning("LocalizedRichText " + phraseName + ": cannot format \"" + base + "\": " + error.what());
  }
}

void LocalizedRichText::ShowBuiltText(std::function<std::string()> build) {
  build_ = std::move(build);
  Refresh();
}

void LocalizedRichText::ShowPhrase(const std::string& phrase) {
  build_ = nullptr;
  phraseName = phrase;
  Refresh();
}

void LocalizedRichText::SetArg(const Arg& arg, int index) {
  if (index < 0) return;
  auto size = static_cast<std::size_t>(index) + 1;
  if (!Args) Args.emplace(size);
  if (Args->size() < size) Args->resize(size);
  auto& slot = (*Args)[static_cast<std::size_t>(index)];
  if (slot == arg) return;
  slot = arg;
  Refresh();
}
