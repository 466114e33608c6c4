#include "platform/services/FileHandlerChooser.h"

#include "platform/services/GameLauncher.h"
#include "platform/services/MimeApps.h"
#include "platform/services/MimeDatabase.h"

namespace Platform {
namespace {

constexpr const char* kZip = "application/zip";

std::optional<FileHandler> HandlerFor(const DesktopEntry& entry, const std::string& file) {
  if (entry.Id() == GameLauncher::kOwnDesktopId) return std::nullopt;
  auto command = entry.CommandFor(file);
  if (!command) return std::nullopt;
  return FileHandler{entry.Name(), entry.Id(), std::move(*command), GameLauncher::Is(entry)};
}

std::string TypesText(const std::vector<std::string>& types) {
  std::string text;
  for (const auto& type : types) text += (text.empty() ? "" : ", ") + type;
  return text.empty() ? "a file of no known type" : text;
}

}  // namespace

std::string FileHandler::Describe() const {
  std::string text = name + (desktopId.empty() ? std::string(" (its program on PATH)") : " (" + desktopId + ")") + ":";
  for (const auto& word : command) text += " " + word;
  return text;
}

HandlerChoice DesktopHandlerChooser::Choose(const std::filesystem::path& file) const {
  const std::string path = file.string();
  const auto types = MimeDatabase::TypesOf(file);
  const MimeApps apps = MimeApps::Load();
  for (const auto& type : types) {
    for (const auto& handler : apps.HandlersOf(type)) {
      auto found = HandlerFor(*handler.entry, path);
      if (found && found->isGameLauncher) return {std::move(found), {}};
    }
  }
  if (auto command = GameLauncher::ImportCommand(path)) {
    return {FileHandler{GameLauncher::kName, {}, std::move(*command), true}, {}};
  }
  if (!types.empty() && types.front() != kZip) {
    for (const auto& handler : apps.HandlersOf(types.front())) {
      if (auto found = HandlerFor(*handler.entry, path)) return {std::move(found), {}};
    }
  }
  return {std::nullopt, std::string(kNotFoundPrefix) + ": no application but this one opens " + TypesText(types) +
                            " here, and none of the launcher's programs (" + GameLauncher::Programs() +
                            ") is installed"};
}

}  // namespace Platform
