#pragma once
// Internal to the HTTP client: the state of one request and its curl easy handle. HttpRequest
// owns it through a pointer, so the handle's callbacks keep a stable address while the request
// object itself moves. Only HttpRequest and HttpClient use this type.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <filesystem>

#include "platform/net/HttpResult.h"
#include "platform/net/HttpSettings.h"
#include "platform/prefs/AtomicFileWriter.h"

namespace Platform {

class CurlLibrary;

class HttpTransfer {
 public:
  explicit HttpTransfer(std::string url);
  // Before Start: the body goes into `file` (a temporary file beside it until the transfer
  // succeeds) instead of memory.
  void SaveBodyTo(std::filesystem::path file);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Sets up the curl handle with settings and hands it to the client; a URL or scheme that is
  // refused ends the transfer here with ConnectionError.
  void Start(const HttpSettings& settings);
  bool WasStarted() const { return started_; }
  bool IsDone() const { return result_ != HttpResult::InProgress; }
  HttpResult Result() const { return result_; }
  float Progress() const;
  const std::vector<std::uint8_t>& Body() const { return body_; }
  const std::string& Error() const { return error_; }
  long ResponseCode() const { return responseCode_; }
  bool CouldNotSave() const { return couldNotSave_; }
  const std::string& Url() const { return url_; }
  void Abort();
  // Ends the transfer with ConnectionError when its deadline (on the client's clock) has passed.
  void EndIfOverdue(double now);

  // Called by the client once curl reports the transfer ended, after the handle left the multi.
  void OnCurlDone(int curlCode);
  void* EasyHandle() const { return easy_; }
  bool IsAttached() const { return attached_; }
  void SetAttached(bool attached) { attached_ = attached; }

 private:
  static std::size_t OnBodyData(char* data, std::size_t size, std::size_t count, void* self);
  std::size_t TakeBodyData(const char* data, std::size_t length);

  // Returns an error text, empty when the URL may be fetched with these settings.
  std::string CheckUrl(const HttpSettings& settings);
  bool ConfigureHandle(const HttpSettings& settings);
  void Fail(HttpResult result, std::string error);
  std::string DescribeCurlFailure(int curlCode) const;
  HttpResult ClassifyCurlFailure(int curlCode) const;
  std::string UnsentRedactedUrl() const;
  void ReleaseHandle();

  std::string url_;
  std::string safeUrl_;   // url_ without user info and query, for error texts
  std::string filePath_;  // decoded local path of a file:// URL, empty otherwise
  bool isFileRequest_ = false;
  std::string webSchemes_;  // comma-separated schemes handed to curl for a web request
  std::uint64_t maxBodyBytes_ = 0;
  bool bodyTooLarge_ = false;
  std::uint64_t bodyBytes_ = 0;
  double deadline_ = 0.0;  // on the client's clock
  double deadlineSeconds_ = 0.0;
  std::filesystem::path bodyFile_;  // empty: the body is kept in memory
  AtomicFileWriter bodyWriter_;
  std::string bodyWriteError_;
  bool couldNotSave_ = false;

  const CurlLibrary* curl_ = nullptr;  // set by Start; every use of easy_ comes after it
  void* easy_ = nullptr;  // CURL*, opaque here so the header stays free of curl
  bool attached_ = false;
  bool started_ = false;
  HttpResult result_ = HttpResult::InProgress;
  std::vector<std::uint8_t> body_;
  std::string error_;
  long responseCode_ = 0;
  std::vector<char> curlErrorText_;
};

}  // namespace Platform
