#pragma once
// Internal to the HTTP client. libcurl, opened at run time on the first request rather than
// linked, so a run that sends none (--version, the command-line import, a session that
// downloads nothing) never maps it nor the dozens of libraries it pulls in (TLS, Kerberos,
// LDAP, ...). The client is compiled against <curl/curl.h> for its types and constants and
// calls curl only through this table. The library opened is $LOOMWING_LIBCURL when set (tests),
// otherwise libcurl's soname. Thread-safe.
#include <curl/curl.h>

#include <optional>
#include <string>

namespace Platform {

class CurlLibrary {
 public:
  // The library with every function resolved and curl_global_init done (on the first call in
  // the process), or null with `error` saying why. A failure is logged once and not retried.
  static const CurlLibrary* Open(std::string& error);
  // What Open does on its first call.
  static std::optional<CurlLibrary> Load(std::string& error);

  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_free) free = nullptr;

  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_setopt) easySetopt = nullptr;
  decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;

  decltype(&::curl_multi_init) multiInit = nullptr;
  decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&::curl_multi_perform) multiPerform = nullptr;
  decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&::curl_multi_timeout) multiTimeout = nullptr;
  decltype(&::curl_multi_poll) multiPoll = nullptr;
  decltype(&::curl_multi_strerror) multiStrerror = nullptr;

  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_dup) urlDup = nullptr;
  decltype(&::curl_url_get) urlGet = nullptr;
  decltype(&::curl_url_set) urlSet = nullptr;
  decltype(&::curl_url_strerror) urlStrerror = nullptr;
  decltype(&::curl_url_cleanup) urlCleanup = nullptr;
};

}  // namespace Platform
