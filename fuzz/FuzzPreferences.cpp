// The preference file as read from disk: any bytes may be there after a crash or by hand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/prefs/PreferenceFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  auto entries = Platform::PreferenceFormat::Decode(text, reason);
  if (!entries) {
    Fuzz::Require(!reason.empty(), "a refused file says why");
    return 0;
  }
  // What was taken in is written back and read again unchanged.
  std::string again;
  auto reread = Platform::PreferenceFormat::Decode(Platform::PreferenceFormat::Encode(*entries), again);
  Fuzz::Require(reread.has_value() && *reread == *entries, "decoded entries survive encode and decode");
  return 0;
}
