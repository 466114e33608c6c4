// The ad unit keys document, as downloaded or read from the cache.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "ads/AdmobKeysConfigModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  AdmobKeysConfigModel keys;
  keys.AppId = "before";
  const AdmobKeysConfigModel before = keys;
  if (!keys.ReadJsonOver(json)) {
    Fuzz::Require(keys == before, "a refused document changes nothing");
    return 0;
  }
  // The cache keeps ToJson(); reading it back gives the same keys.
  AdmobKeysConfigModel reread;
  Fuzz::Require(reread.ReadJsonOver(keys.ToJson()) && reread == keys, "keys survive the cache's JSON form");
  return 0;
}
