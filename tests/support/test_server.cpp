/*
 * Answers GET requests on a thread of its own from a table of pages that the test fills in. The
 * handler and the test share the table and the request counts under one mutex. Shutting down has
 * an order: waiting handlers are woken first, then the server stops, then the thread is joined.
 */
#include "support/test_server.h"

#include <httplib.h>

namespace dawdle {

struct TestServer::State {
  struct Page {
    int status = 404;
    std::string body, location;
    bool hangs = false;
  };

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  std::map<std::string, Page> pages;
  std::map<std::string, int> requests;

  void Set(const std::string& path, Page page) {
    const std::lock_guard lock(mutex);
    pages[path] = std::move(page);
  }
};

TestServer::TestServer() : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state.mutex);
    ++state.requests[request.path];
    // Copied, because the wait below gives up the lock and Set may replace the entry meanwhile. An
    // unknown path gets a default Page here, hence the 404.
    const State::Page page = state.pages[request.path];
    if (page.hangs) state.changed.wait(lock, [&] { return state.stopping; });
    response.status = page.status;
    response.set_content(page.body, "application/octet-stream");
    // Comes after the status, since set_redirect puts a 3xx status in place of the page's default
    // 404.
    if (!page.location.empty()) response.set_redirect(page.location);
  });
  state.server.set_tcp_nodelay(true);
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    // Without the lock, a handler that had just tested `stopping` could miss the notification and
    // sleep on, and the join would not return.
    const std::lock_guard lock(_state->mutex);
    _state->stopping = true;
  }
  _state->changed.notify_all();
  _state->server.stop();
  _state->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void TestServer::Serve(const std::string& path, std::string body, int status) {
  _state->Set(path, {.status = status, .body = std::move(body)});
}

void TestServer::Redirect(const std::string& path, std::string location) {
  _state->Set(path, {.location = std::move(location)});
}

void TestServer::Hang(const std::string& path) { _state->Set(path, {.hangs = true}); }

int TestServer::Requests(const std::string& path) const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests[path];
}

}  // namespace dawdle
