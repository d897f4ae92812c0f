/*
 * Sends requests to a local test server and checks which ones succeed, and that waiting blocks
 * neither frames nor a restart of the engine. Get turns the callback into a return value by
 * running frames until the answer arrives. Links are checked through the list of those opened.
 */
#include "platform/net/net.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/test_server.h"

namespace dawdle {
namespace {

class NetTest : public EngineTest {
 protected:
  WebResponse Get(const std::string& url, WebLimits limits = {.bytes = 100}) {
    std::optional<WebResponse> answer;
    Web::Get(url, limits, [&](const WebResponse& response) { answer = response; });
    // The callback writes to a local variable, so this must not return before the answer. The
    // count tells how many frames the wait took.
    for (frames = 0; !answer; ++frames) Frames(1);
    return *answer;
  }

  TestServer server;
  int frames = 0;
};

TEST_F(NetTest, OnlyAWholeAnswerOverHttpSucceeds) {
  server.Serve("/fits", std::string(100, 'a'));
  // One byte over the default limit of 100, while "/fits" meets it exactly.
  server.Serve("/large", std::string(101, 'a'));
  server.Serve("/broken", "sorry", 500);
  server.Redirect("/moved", "/fits");
  server.Redirect("/circle", "/circle");
  server.Redirect("/to-file", "file:///dev/null");

  EXPECT_EQ(Get(server.Url("/moved")).body, std::string(100, 'a'));
  for (const char* path : {"/large", "/broken", "/circle", "/to-file"})
    EXPECT_FALSE(Get(server.Url(path)).ok()) << path;
  EXPECT_FALSE(Get("file:///dev/null").ok());

  Network::SetEnabled(false);
  EXPECT_FALSE(Network::Reachable());
  // The same address succeeded above by way of "/moved", so only the switch can make it fail.
  EXPECT_FALSE(Get(server.Url("/fits")).ok());
}

TEST_F(NetTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
  server.Hang("/slow");
  EXPECT_FALSE(Get(server.Url("/slow"), {.seconds = 0.3f}).ok());
  EXPECT_GT(frames, 1);

  // Still pending when the engine starts again below, this request must never call back.
  Web::Get(server.Url("/slow"), {.seconds = 3600},
           [](const WebResponse&) { ADD_FAILURE() << "answered after the end"; });
  Frames(2);
  Engine::Start(EngineOptions(Engine::options()));
  Frames(2);
}

TEST_F(NetTest, OnlyLinksAreOpened) {
  for (const char* link : {"", "file:///etc/passwd", "--help", "https://a.example/\nx", "market://details?id=a.b"}) {
    Links::Open(link);
  }
  EXPECT_THAT(Links::opened(), testing::ElementsAre("market://details?id=a.b"));
}

}  // namespace
}  // namespace dawdle
