#pragma once
// A small HTTP server of the tests' own on 127.0.0.1 with an ephemeral port, serving in a
// background thread from construction until destruction. Routes are registered on Http()
// before Start().
#include <httplib.h>

#include <string>
#include <thread>

namespace Testing {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Http() { return server_; }
  // Starts serving; returns false when the server did not come up within a few seconds.
  bool Start();
  std::string Url(const std::string& path) const;
  int Port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
};

// A loopback port on which nobody listens at the moment of the call.
int UnusedLoopbackPort();

}  // namespace Testing
