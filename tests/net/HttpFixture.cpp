#include "net/HttpFixture.h"

#include <chrono>
#include <thread>

#include "platform/net/HttpClient.h"

namespace NetTests {

void HttpFixture::SetUp() {
  savedSettings_ = Platform::HttpClient::Instance().Settings();
  AddRoutes();
  ASSERT_TRUE(server_.Start()) << "the loopback server did not start";
}

void HttpFixture::TearDown() { Platform::HttpClient::Instance().SetSettings(savedSettings_); }

void HttpFixture::SetMaxBodyBytes(std::uint64_t bytes) {
  Platform::HttpSettings settings = Platform::HttpClient::Instance().Settings();
  settings.maxTextBodyBytes = bytes;
  Platform::HttpClient::Instance().SetSettings(settings);
}

void HttpFixture::AddRoutes() {
  httplib::Server& http = server_.Http();
  http.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kHelloBody, "text/plain");
  });
  http.Get("/empty",
           [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  http.Get("/bom", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("\xEF\xBB\xBF{\"key\":1}", "application/json");
  });
  http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("<html>no such page</html>", "text/html");
  });
  http.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("<html>server error page</html>", "text/html");
  });
  http.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_header_value("User-Agent"), "text/plain");
  });
  http.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
  http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  http.Get("/to-file",
           [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
  http.Get("/big-announced", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(kBigBodyBytes, 'x'), "application/octet-stream");
  });
  http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/octet-stream",
                                     [](std::size_t offset, httplib::DataSink& sink) {
                                       if (offset >= kBigBodyBytes) {
                                         sink.done();
                                         return true;
                                       }
                                       const std::string piece(1024, 'y');
                                       return sink.write(piece.data(), piece.size());
                                     });
  });
  http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(kSlowChunks * kSlowChunkBytes, "application/octet-stream",
                             [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                               // The server paces its own writes; the client just sees a slow body.
                               std::this_thread::sleep_for(std::chrono::milliseconds(kSlowPauseMs));
                               const std::string piece(std::min(length, kSlowChunkBytes), 's');
                               return sink.write(piece.data(), piece.size());
                             });
  });
}

}  // namespace NetTests
