#include "platform/net/CurlLibrary.h"

#include "platform/loader/SharedLibrary.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

// The soname of the libcurl the build links against (Debian's libcurl4); the unversioned
// libcurl.so comes only with the -dev package, which a player's machine need not have.
constexpr const char* kSoname = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::Open(std::string& error) { return Loader::LoadOnce<CurlLibrary>(error); }

std::optional<CurlLibrary> CurlLibrary::Load(std::string& error) {
  Loader::SharedLibrary library(Loader::SharedLibrary::NameOr("LOOMWING_LIBCURL", kSoname));
  CurlLibrary curl;
  library.Resolve(curl.globalInit, "curl_global_init");
  library.Resolve(curl.free, "curl_free");
  library.Resolve(curl.easyInit, "curl_easy_init");
  library.Resolve(curl.easySetopt, "curl_easy_setopt");
  library.Resolve(curl.easyGetinfo, "curl_easy_getinfo");
  library.Resolve(curl.easyStrerror, "curl_easy_strerror");
  library.Resolve(curl.easyCleanup, "curl_easy_cleanup");
  library.Resolve(curl.multiInit, "curl_multi_init");
  library.Resolve(curl.multiAddHandle, "curl_multi_add_handle");
  library.Resolve(curl.multiRemoveHandle, "curl_multi_remove_handle");
  library.Resolve(curl.multiPerform, "curl_multi_perform");
  library.Resolve(curl.multiInfoRead, "curl_multi_info_read");
  library.Resolve(curl.multiTimeout, "curl_multi_timeout");
  library.Resolve(curl.multiPoll, "curl_multi_poll");
  library.Resolve(curl.multiStrerror, "curl_multi_strerror");
  library.Resolve(curl.url, "curl_url");
  library.Resolve(curl.urlDup, "curl_url_dup");
  library.Resolve(curl.urlGet, "curl_url_get");
  library.Resolve(curl.urlSet, "curl_url_set");
  library.Resolve(curl.urlStrerror, "curl_url_strerror");
  library.Resolve(curl.urlCleanup, "curl_url_cleanup");
  error = library.Failure("libcurl");
  if (error.empty() && curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) error = "libcurl could not be initialised";
  if (!error.empty()) {
    Log::Error("HTTP client: " + error + "; every request fails");
    return std::nullopt;
  }
  return curl;
}

}  // namespace Platform
