#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>

#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/AtomicFile.h"

namespace Platform {

namespace {

// Larger reads for local files: packaged add-ons are tens of megabytes.
constexpr long kFileReadBufferBytes = 256 * 1024;

CURL* AsEasy(void* handle) { return static_cast<CURL*>(handle); }

struct UrlHandleDeleter {
  const CurlLibrary* curl;
  void operator()(CURLU* handle) const { curl->urlCleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

UrlHandle MakeUrlHandle(const CurlLibrary& curl, CURLU* handle) { return UrlHandle(handle, UrlHandleDeleter{&curl}); }

std::string GetUrlPart(const CurlLibrary& curl, CURLU* handle, CURLUPart part, unsigned int flags = 0) {
  char* text = nullptr;
  if (curl.urlGet(handle, part, &text, flags) != CURLUE_OK || text == nullptr) {
    return {};
  }
  std::string copy = text;
  curl.free(text);
  return copy;
}

std::string ToLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Drops what may carry a secret (user, password, query) so that error texts are safe to log.
std::string RedactedUrl(const CurlLibrary& curl, CURLU* parsed) {
  UrlHandle copy = MakeUrlHandle(curl, curl.urlDup(parsed));
  if (!copy) {
    return "(URL)";
  }
  for (CURLUPart part :
       {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
    curl.urlSet(copy.get(), part, nullptr, 0);
  }
  return GetUrlPart(curl, copy.get(), CURLUPART_URL);
}

std::string RedactedUrl(const CurlLibrary& curl, const std::string& url) {
  UrlHandle parsed = MakeUrlHandle(curl, curl.url());
  if (!parsed ||
      curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return "(unparsable URL)";
  }
  return RedactedUrl(curl, parsed.get());
}

// Schemes a web request may use: the configured ones, lower-case, never "file".
std::vector<std::string> WebSchemes(const HttpSettings& settings) {
  std::vector<std::string> schemes;
  for (const std::string& scheme : settings.allowedSchemes) {
    std::string lower = ToLower(scheme);
    if (!lower.empty() && lower != "file" &&
        std::find(schemes.begin(), schemes.end(), lower) == schemes.end()) {
      schemes.push_back(lower);
    }
  }
  return schemes;
}

curl_off_t ToCurlSize(std::uint64_t bytes) {
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max());
  return static_cast<curl_off_t>(std::min(bytes, kLargest));
}

// curl_easy_setopt for a chain of options: stops at the first failure and remembers it.
class OptionSetter {
 public:
  OptionSetter(const CurlLibrary& curl, CURL* easy) : curl_(curl), easy_(easy) {}
  template <typename Value>
  OptionSetter& Set(CURLoption option, Value value) {
    if (code_ == CURLE_OK) {
      code_ = curl_.easySetopt(easy_, option, value);
    }
    return *this;
  }
  CURLcode Code() const { return code_; }

 private:
  const CurlLibrary& curl_;
  CURL* easy_;
  CURLcode code_ = CURLE_OK;
};

}  // namespace

HttpTransfer::HttpTransfer(std::string url) : url_(std::move(url)), curlErrorText_(CURL_ERROR_SIZE, '\0') {}

HttpTransfer::~HttpTransfer() { ReleaseHandle(); }

void HttpTransfer::SaveBodyTo(std::filesystem::path file) { bodyFile_ = std::move(file); }

void HttpTransfer::Start(const HttpSettings& settings) {
  started_ = true;
  std::string missing;
  curl_ = CurlLibrary::Open(missing);
  if (curl_ == nullptr) {
    Fail(HttpResult::ConnectionError, "cannot send the request: " + missing);
    return;
  }
  if (std::string problem = CheckUrl(settings); !problem.empty()) {
    Fail(HttpResult::ConnectionError, std::move(problem));
    return;
  }
  // A file (a download, a packaged file) may be as large as an add-on and take its time; a text
  // answer is small and quick.
  const bool isFile = isFileRequest_ || !bodyFile_.empty();
  maxBodyBytes_ = isFile ? settings.maxFileBodyBytes : settings.maxTextBodyBytes;
  deadlineSeconds_ = isFile ? settings.fileDeadlineSeconds : settings.textDeadlineSeconds;
  deadline_ = HttpClient::Instance().Now() + deadlineSeconds_;
  if (!bodyFile_.empty()) {
    // What an interrupted download left beside the file is no use to anyone.
    AtomicFile::RemoveLeftoverTemporaries(bodyFile_);
    if (std::string reason; !bodyWriter_.Open(bodyFile_, reason)) {
      couldNotSave_ = true;
      Fail(HttpResult::DataProcessingError, fmt::format("cannot write {}: {}", bodyFile_.string(), reason));
      return;
    }
  }
  easy_ = curl_->easyInit();
  if (easy_ == nullptr) {
    Fail(HttpResult::ConnectionError, fmt::format("could not create a transfer for {}", safeUrl_));
    return;
  }
  if (!ConfigureHandle(settings)) {
    return;
  }
  if (!HttpClient::Instance().Attach(*this)) {
    Fail(HttpResult::ConnectionError, fmt::format("could not start the transfer for {}", safeUrl_));
  }
}

std::string HttpTransfer::CheckUrl(const HttpSettings& settings) {
  UrlHandle parsed = MakeUrlHandle(*curl_, curl_->url());
  if (!parsed) {
    return "out of memory while parsing a URL";
  }
  // Unknown schemes are parsed too, so that they get the clearer "not allowed" text below.
  CURLUcode code = curl_->urlSet(parsed.get(), CURLUPART_URL, url_.c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (code != CURLUE_OK) {
    safeUrl_ = "(unparsable URL)";
    const bool looksLikeFile = url_.rfind("file:", 0) == 0;
    return fmt::format("malformed URL '{}': {}{}", url_, curl_->urlStrerror(code),
                       looksLikeFile ? " (build file URLs with FileUrl)" : "");
  }
  safeUrl_ = RedactedUrl(*curl_, parsed.get());
  const std::string scheme = ToLower(GetUrlPart(*curl_, parsed.get(), CURLUPART_SCHEME));
  if (scheme == "file") {
    isFileRequest_ = true;
    filePath_ = GetUrlPart(*curl_, parsed.get(), CURLUPART_PATH, CURLU_URLDECODE);
    // curl reads a folder as an empty body; it must not pass for an empty file.
    std::error_code error;
    if (std::filesystem::is_directory(filePath_, error)) {
      return fmt::format("cannot read file '{}': it is a folder", filePath_);
    }
    return {};
  }
  const std::vector<std::string> allowed = WebSchemes(settings);
  webSchemes_ = fmt::format("{}", fmt::join(allowed, ","));
  if (std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) {
    return fmt::format("scheme '{}' is not allowed for {} (allowed: {})", scheme, safeUrl_,
                       allowed.empty() ? std::string("none") : fmt::format("{}", fmt::join(allowed, ", ")));
  }
  return {};
}

bool HttpTransfer::ConfigureHandle(const HttpSettings& settings) {
  CURL* easy = AsEasy(easy_);
  curlErrorText_[0] = '\0';
  OptionSetter options(*curl_, easy);
  options.Set(CURLOPT_URL, url_.c_str())
      .Set(CURLOPT_PRIVATE, static_cast<void*>(this))
      .Set(CURLOPT_ERRORBUFFER, curlErrorText_.data())
      .Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBodyData)
      .Set(CURLOPT_WRITEDATA, static_cast<void*>(this))
      .Set(CURLOPT_NOSIGNAL, 1L)
      .Set(CURLOPT_HTTPGET, 1L)
      .Set(CURLOPT_USERAGENT, settings.userAgent.c_str())
      .Set(CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds)
      .Set(CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedLimitBytesPerSecond)
      .Set(CURLOPT_LOW_SPEED_TIME, settings.lowSpeedTimeSeconds);
  if (maxBodyBytes_ > 0) {
    // Refuses an announced oversize body up front; TakeBodyData enforces the cap on the rest.
    options.Set(CURLOPT_MAXFILESIZE_LARGE, ToCurlSize(maxBodyBytes_));
  }
  if (isFileRequest_) {
    options.Set(CURLOPT_PROTOCOLS_STR, "file")
        .Set(CURLOPT_FOLLOWLOCATION, 0L)
        .Set(CURLOPT_BUFFERSIZE, kFileReadBufferBytes);
  } else {
    options.Set(CURLOPT_PROTOCOLS_STR, webSchemes_.c_str())
        .Set(CURLOPT_REDIR_PROTOCOLS_STR, webSchemes_.c_str())
        .Set(CURLOPT_FOLLOWLOCATION, 1L)
        .Set(CURLOPT_MAXREDIRS, settings.maxRedirects)
        .Set(CURLOPT_SSL_VERIFYPEER, 1L)
        .Set(CURLOPT_SSL_VERIFYHOST, 2L)
        .Set(CURLOPT_FAILONERROR, 1L);
  }
  if (options.Code() != CURLE_OK) {
    Fail(HttpResult::ConnectionError, fmt::format("could not set up the request for {}: {}", safeUrl_,
                                                  curl_->easyStrerror(options.Code())));
    return false;
  }
  return true;
}

std::size_t HttpTransfer::OnBodyData(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<HttpTransfer*>(self)->TakeBodyData(data, size * count);
}

std::size_t HttpTransfer::TakeBodyData(const char* data, std::size_t length) {
  constexpr std::size_t kRefuse = 0;  // any count other than length makes curl abort the transfer
  const std::uint64_t room = maxBodyBytes_ - std::min<std::uint64_t>(maxBodyBytes_, bodyBytes_);
  if (length > room) {
    bodyTooLarge_ = true;
    return kRefuse;
  }
  if (!bodyFile_.empty()) {
    if (!bodyWriter_.Append(std::string_view(data, length), bodyWriteError_)) return kRefuse;
    bodyBytes_ += length;
    return length;
  }
  try {
    if (body_.empty()) {
      curl_off_t announced = -1;
      curl_->easyGetinfo(AsEasy(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      if (announced > 0) {
        body_.reserve(static_cast<std::size_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(announced), maxBodyBytes_)));
      }
    }
    body_.insert(body_.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    bodyTooLarge_ = true;
    return kRefuse;
  }
  bodyBytes_ += length;
  return length;
}

float HttpTransfer::Progress() const {
  if (IsDone()) {
    return 1.0f;
  }
  if (easy_ == nullptr) {
    return 0.0f;
  }
  curl_off_t announced = -1;
  curl_off_t received = 0;
  curl_->easyGetinfo(AsEasy(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  curl_->easyGetinfo(AsEasy(easy_), CURLINFO_SIZE_DOWNLOAD_T, &received);
  if (announced <= 0) {
    return 0.0f;
  }
  return std::clamp(static_cast<float>(static_cast<double>(received) / static_cast<double>(announced)), 0.0f,
                    1.0f);
}

void HttpTransfer::OnCurlDone(int curlCode) {
  CURL* easy = AsEasy(easy_);
  curl_->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
  const auto code = static_cast<CURLcode>(curlCode);
  if (code != CURLE_OK) {
    couldNotSave_ = code == CURLE_WRITE_ERROR && !bodyWriteError_.empty();
    Fail(ClassifyCurlFailure(code), DescribeCurlFailure(code));
    return;
  }
  if (responseCode_ >= 400) {
    // Error statuses that the fail-on-error option lets through (authentication answers).
    Fail(HttpResult::ProtocolError, DescribeCurlFailure(CURLE_HTTP_RETURNED_ERROR));
    return;
  }
  if (!bodyFile_.empty()) {
    if (std::string reason; !bodyWriter_.Commit(reason)) {
      couldNotSave_ = true;
      Fail(HttpResult::DataProcessingError, fmt::format("cannot write {}: {}", bodyFile_.string(), reason));
      return;
    }
  }
  result_ = HttpResult::Success;
  ReleaseHandle();
}

void HttpTransfer::EndIfOverdue(double now) {
  if (IsDone() || !attached_ || now < deadline_) return;
  Fail(HttpResult::ConnectionError,
       fmt::format("request to {} took longer than {} s; given up", safeUrl_, deadlineSeconds_));
}

HttpResult HttpTransfer::ClassifyCurlFailure(int curlCode) const {
  switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_HTTP_RETURNED_ERROR:
      return HttpResult::ProtocolError;
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_BAD_CONTENT_ENCODING:
      return HttpResult::DataProcessingError;
    case CURLE_WRITE_ERROR:
      return bodyTooLarge_ || !bodyWriteError_.empty() ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
    default:
      return HttpResult::ConnectionError;
  }
}

std::string HttpTransfer::DescribeCurlFailure(int curlCode) const {
  const auto code = static_cast<CURLcode>(curlCode);
  if (code == CURLE_HTTP_RETURNED_ERROR) {
    return fmt::format("server answered HTTP {} for {}", responseCode_, safeUrl_);
  }
  if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && bodyTooLarge_)) {
    return fmt::format("response body of {} is larger than the limit of {} bytes", safeUrl_, maxBodyBytes_);
  }
  if (code == CURLE_WRITE_ERROR && !bodyWriteError_.empty()) {
    return fmt::format("cannot write {}: {}", bodyFile_.string(), bodyWriteError_);
  }
  if (code == CURLE_FILE_COULDNT_READ_FILE) {
    return fmt::format("cannot read file '{}': it is missing or not readable", filePath_);
  }
  long redirects = 0;
  curl_->easyGetinfo(AsEasy(easy_), CURLINFO_REDIRECT_COUNT, &redirects);
  if (code == CURLE_UNSUPPORTED_PROTOCOL && !isFileRequest_) {
    char* target = nullptr;
    curl_->easyGetinfo(AsEasy(easy_), CURLINFO_REDIRECT_URL, &target);
    if (target == nullptr) {
      curl_->easyGetinfo(AsEasy(easy_), CURLINFO_EFFECTIVE_URL, &target);
    }
    return fmt::format("redirect from {} to '{}' refused: only {} may be followed", safeUrl_,
                       target != nullptr ? RedactedUrl(*curl_, target) : std::string("?"), webSchemes_);
  }
  if (code == CURLE_TOO_MANY_REDIRECTS) {
    return fmt::format("too many redirects ({}) for {}", redirects, safeUrl_);
  }
  const char* detail = curlErrorText_[0] != '\0' ? curlErrorText_.data() : curl_->easyStrerror(code);
  return fmt::format("request to {} failed: {}", safeUrl_, detail);
}

void HttpTransfer::Fail(HttpResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  body_.clear();
  body_.shrink_to_fit();
  bodyWriter_.Abandon();
  ReleaseHandle();
}

void HttpTransfer::Abort() {
  if (IsDone()) {
    return;
  }
  started_ = true;
  Fail(HttpResult::ConnectionError, fmt::format("request aborted: {}", safeUrl_.empty() ? UnsentRedactedUrl() : safeUrl_));
}

// A request aborted before it was sent has not parsed its URL yet.
std::string HttpTransfer::UnsentRedactedUrl() const {
  std::string missing;
  const CurlLibrary* curl = CurlLibrary::Open(missing);
  return curl != nullptr ? RedactedUrl(*curl, url_) : "(URL)";
}

void HttpTransfer::ReleaseHandle() {
  if (easy_ == nullptr) {
    return;
  }
  if (attached_) {
    HttpClient::Instance().Detach(*this);
  }
  curl_->easyCleanup(AsEasy(easy_));
  easy_ = nullptr;
}

}  // namespace Platform
