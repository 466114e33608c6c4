#include "ui/screens/TextLinks/OpenLink.h"

#include "core/interfaces/IWindowsManager.h"
#include "localization/PhraseText.h"
#include "platform/log/Log.h"
#include "platform/services/SystemOpener.h"
#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI {

void OpenLink(const std::string& address) {
  Platform::SystemOpener::Current().OpenUrl(address, [address](const std::string& reason) {
    Platform::Log::Warning("Link not opened: " + reason + ": " + address);
    // The popup is the window manager's; without one (a test scene) the log line is all.
    if (auto* windows = ResolveService<Locator::Interfaces::IWindowsManager>()) {
      windows->ShowUniversalText(PhraseText(kLinkFailedPhrase, {address}));
    }
  });
}

}  // namespace LoomwingMods::UI
