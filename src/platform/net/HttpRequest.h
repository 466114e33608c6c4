#pragma once
// One HTTP GET request: a text answer collected in memory, a packaged-file read through a file://
// URL (ForFile), or a download streamed into a file (ToFile). Create it, Send() it, then check
// IsDone() on later frames while the frame loop calls HttpClient::Instance().Poll(); or call
// WaitUntilDone() to finish it on the spot.
//
// Guarantees:
// - Thread: a request belongs to the thread that runs the frame loop (the main thread). Create,
//   send, read, abort and destroy it there only; other threads hand work over through the
//   main-thread dispatcher.
// - Every request ends exactly once with one of the HttpResult outcomes; a bad URL, a refused
//   scheme or a libcurl that cannot be opened ends it at Send() with ConnectionError and an
//   explanation in Error(), never a crash.
// - Bytes()/Text() hold the body only after Success. After any failure they are empty, so an
//   error page or a cut-off body can never be mistaken for content. A download's file appears
//   under its name only with Success, whole and flushed to the disk; after a failure a file that
//   was there is as it was, and no partial file is left.
// - Every request ends within its deadline and takes no more than its body limit
//   (HttpSettings: text answers, files), however slowly or endlessly its server sends.
// - Destroying or aborting a request mid-transfer is safe: its transfer is taken off the client
//   and its curl handle released at once.
// - Web requests and their redirects use only HttpSettings::allowedSchemes (http, https by
//   default), with TLS verification on. file:// is allowed only for a request created for a
//   file:// URL (see ForFile), and no redirect can ever lead to file://.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpResult.h"

namespace Platform {

class HttpTransfer;

class HttpRequest {
 public:
  // A GET request for url; nothing is sent before Send().
  explicit HttpRequest(std::string url);
  // A read of a local file (packaged assets) through a file:// URL built by FileUrl(path).
  static HttpRequest ForFile(const std::filesystem::path& path);
  // A download of url into `file` (its folder must exist); its body is never held in memory, and
  // Bytes() stays empty.
  static HttpRequest ToFile(std::string url, std::filesystem::path file);

  ~HttpRequest();
  HttpRequest(HttpRequest&& other) noexcept;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Starts the transfer on the process-wide client. A second call is ignored (with a warning).
  void Send();
  bool IsDone() const;
  HttpResult Result() const;
  // 0..1: received/announced bytes while running (0 when the size is not announced), 1 once done.
  float Progress() const;
  const std::vector<std::uint8_t>& Bytes() const;
  // The body as text, without a leading UTF-8 byte order mark.
  std::string Text() const;
  // What went wrong, for a log line; empty while running and after Success. URLs in it carry no
  // user name, password or query.
  const std::string& Error() const;
  // A download that failed because its file could not be written (a full disk, its folder gone):
  // the fault is on this side, not the server's.
  bool CouldNotSave() const;
  // The final HTTP status (after redirects); 0 when no HTTP answer arrived and for file:// reads.
  long ResponseCode() const;
  const std::string& Url() const;

  // Sends the request if needed and blocks the calling thread until it is done, driving the
  // client's transfers itself (no frame loop needed). Other running transfers advance too and may
  // finish meanwhile; their owners see that on their next check. Bounded by the connect time-out,
  // the low-speed abort and the request's deadline (HttpSettings).
  void WaitUntilDone();
  // Ends a running (or unsent) request with ConnectionError "request aborted"; no-op once done.
  void Abort();

 private:
  HttpTransfer& Transfer() const;

  std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace Platform
