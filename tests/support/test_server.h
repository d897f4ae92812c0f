#pragma once

#include <memory>
#include <string>

namespace dawdle {

/// A real HTTP server on loopback. A path that was given no answer is a 404.
class TestServer {
 public:
  TestServer();
  ~TestServer();

  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location);
  /// Takes requests for the path and answers none until the server goes.
  void Hang(const std::string& path);
  int Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace dawdle
