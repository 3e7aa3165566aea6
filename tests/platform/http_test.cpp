// HTTP through curl against a loopback server run in the same loop, and the fixture double.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/headless/fake_http.h"
#include "platform/sdl/curl_http.h"
#include "tests/support/test_game.h"

namespace {

// Answers each connection with one fixed reply (or, silent, never answers); polled by hand, no threads.
class LoopbackServer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back for url;
  // tests running side by side do not collide. The socket is non-blocking because client and
  // server share one thread: an accept that waited would stop the client from ever connecting.
  explicit LoopbackServer(std::string reply, bool silent = false) : reply_(std::move(reply)), silent_(silent) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  // A client is still open here when the server is silent or the request never came in full.
  ~LoopbackServer() {
    if (client_ >= 0) close(client_);
    close(fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }
  // Takes one small step per call and returns at once: accept if there is no client, read once,
  // and reply when the request is complete. One client is handled at a time; others wait in the
  // listen queue until client_ is -1 again.
  void serve() {
    if (client_ < 0) client_ = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK);
    if (client_ < 0) return;
    char buf[4096];
    const ssize_t n = read(client_, buf, sizeof buf);
    // With nothing to read yet, read gives -1, which must not reach the cast to size_t. The bytes
    // gather in request_ because a request may arrive in several pieces.
    if (n > 0) request_.append(buf, static_cast<size_t>(n));
    // The blank line ends the request, as a GET has no body. A silent server stops here with the
    // connection open and the request uncounted, so requests() stays 0.
    if (request_.find("\r\n\r\n") == std::string::npos || silent_) return;
    ++requests_;
    // Small replies go out whole; a large one is cut where the socket's buffer ends, which is
    // all a test of a refused body needs.
    [[maybe_unused]] const ssize_t sent = write(client_, reply_.data(), reply_.size());
    // Closing also marks the end of a body sent without Content-Length. The cleared state lets the
    // next call accept a new connection, such as the next hop of a redirect.
    close(client_);
    client_ = -1;
    request_.clear();
  }

 private:
  int fd_ = -1, client_ = -1, port_ = 0, requests_ = 0;
  std::string reply_, request_;
  bool silent_ = false;
};

// Drives both ends by turns in one thread and keeps progress results as well as the final one. It
// stops at the finished result for id, which is therefore the last in the list. If the bound runs
// out first, the list is returned as it stands, so callers check that it is not empty.
std::vector<platform::HttpResult> pump(platform::Http& http, LoopbackServer& server, int id) {
  std::vector<platform::HttpResult> all;
  for (int i = 0; i < 50'000'000; ++i) {  // bounded by iterations (and curl's own timeouts)
    server.serve();
    std::vector<platform::HttpResult> out;
    http.poll(out);
    for (auto& r : out) all.push_back(r);
    if (!all.empty() && all.back().finished && all.back().id == id) break;
  }
  return all;
}

TEST(CurlHttp, GetsIntoMemoryThroughTheMultiInterface) {
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  platform::sdl::CurlHttp http;
  const int id = http.get(server.url("/list"));
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().ok);
  EXPECT_EQ(results.back().status, 200);
  EXPECT_EQ(results.back().body, "hello");
}

TEST(CurlHttp, DownloadsIntoAFileWithProgressCarryingTheAnnouncedLength) {
  const std::string body(20000, 'v');
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 20000\r\nConnection: close\r\n\r\n" + body);
  const auto dir = testing_support::freshDirectory("dl");
  platform::sdl::CurlHttp http;
  // The test never makes the folder "fr", so the download has to create it.
  const int id = http.download(server.url("/a.ogg"), (dir / "fr" / "a.ogg").string());
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().ok);
  bool announced = false;
  // At least one result before the finished one must carry the full 20000; the length on the final
  // result alone would not do.
  for (const auto& r : results) announced |= !r.finished && r.total == 20000;
  EXPECT_TRUE(announced);
  std::ifstream in(dir / "fr" / "a.ogg");
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), body);
}

// The 404 reply has a three-byte body, which must end up neither under the final name nor in the
// ".part" file beside it.
TEST(CurlHttp, AFailedDownloadLeavesNoFileAndReportsFailure) {
  LoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nno!");
  const auto dir = testing_support::freshDirectory("dl404");
  platform::sdl::CurlHttp http;
  const int id = http.download(server.url("/missing.ogg"), (dir / "m.ogg").string());
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_FALSE(results.back().ok);
  EXPECT_EQ(results.back().status, 404);
  EXPECT_FALSE(std::filesystem::exists(dir / "m.ogg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "m.ogg.part"));
}

TEST(CurlHttp, RefusesOtherSchemesThanHttp) {
  platform::sdl::CurlHttp http;
  // The request never concerns this server; it is here because pump needs one. The refusal still
  // comes through poll under the id that get returned, like any other failure.
  LoopbackServer server("");
  const int id = http.get("file:///etc/hostname");
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_FALSE(results.back().ok);
  EXPECT_EQ(results.back().body, "");
}

// A path such as "/again" leads back to the same server, which gives the same reply, so the chain
// never ends by itself.
std::string redirectTo(const std::string& where) {
  return "HTTP/1.1 302 Found\r\nLocation: " + where + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Without the announced length a client can find out that the body is too large only by counting
// the bytes as they come.
std::string okWithBody(std::size_t size, bool announced) {
  return "HTTP/1.1 200 OK\r\n" + (announced ? "Content-Length: " + std::to_string(size) + "\r\n" : std::string()) +
         "Connection: close\r\n\r\n" + std::string(size, 'x');
}

// A server that hangs, floods or redirects without end costs a bounded request that fails.
TEST(CurlHttp, EveryRequestIsBoundedInTimeSizeAndRedirects) {
  platform::sdl::CurlHttp::Limits limits;
  limits.getMillis = 300;
  limits.getBytes = 1000;
  struct Case {
    const char* name;
    std::string reply;
    bool silent;
    // An upper bound on complete requests. For the endless redirects 4 allows the first request
    // and three hops; the redirect to a file gets 1, as its target must not be fetched from
    // anywhere.
    int mostRequests;
  };
  const Case cases[] = {
      {"a server that never answers", "", true, 0},
      {"a body past the cap, announced", okWithBody(5000, true), false, 1},
      {"a body past the cap, not announced", okWithBody(5000, false), false, 1},
      {"redirects without end", redirectTo("/again"), false, 4},
      {"a redirect to a local file", redirectTo("file:///etc/hostname"), false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server and client for each case keep the request count and open connections from
    // carrying over.
    LoopbackServer server(c.reply, c.silent);
    platform::sdl::CurlHttp http(limits);
    const int id = http.get(server.url("/list"));
    const auto results = pump(http, server, id);
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(results.back().finished);
    EXPECT_FALSE(results.back().ok);
    // The bytes that came in before the cap was passed are not handed on as a partial body.
    EXPECT_EQ(results.back().body, "");
    EXPECT_LE(server.requests(), c.mostRequests);
  }
  // Within the limits all is as before: a body of exactly the cap.
  LoopbackServer server(okWithBody(1000, true));
  platform::sdl::CurlHttp http(limits);
  const int id = http.get(server.url("/list"));
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().ok);
  // The cap is inclusive: 1000 bytes pass a limit of 1000.
  EXPECT_EQ(results.back().body.size(), 1000u);
}

TEST(CurlHttp, ADownloadPastItsCapLeavesNoFile) {
  platform::sdl::CurlHttp::Limits limits;
  limits.downloadBytes = 1000;
  // The length is not announced, so the download may already have written some bytes when it
  // passes 1000; the partial file must go as well.
  LoopbackServer server(okWithBody(5000, false));
  const auto dir = testing_support::freshDirectory("dlcap");
  platform::sdl::CurlHttp http(limits);
  const int id = http.download(server.url("/big.ogg"), (dir / "big.ogg").string());
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_FALSE(results.back().ok);
  EXPECT_FALSE(std::filesystem::exists(dir / "big.ogg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "big.ogg.part"));
}

TEST(FakeHttp, AnswersAfterItsDelayAndReachesEntitiesAsAsyncEvents) {
  testing_support::TestGame t;
  struct Listener : engine::Entity {
    std::vector<engine::AsyncEvent> got;
    void onAsync(const engine::AsyncEvent& e) override { got.push_back(e); }
  };
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* l = t->create<Listener>(0, 0);
  // t.http() is the double that the test sets up, t->http() the interface the game uses. The last
  // field is the delay in steps: nothing after 2, the answer after the third.
  t.http().answer("http://server/list", {200, "[\"fr\"]", 3});
  const int id = t->http().get("http://server/list");
  t.step(2);
  EXPECT_TRUE(l->got.empty());
  t.step(1);
  ASSERT_EQ(l->got.size(), 1u);
  EXPECT_EQ(l->got[0].kind, engine::AsyncKind::Http);
  EXPECT_EQ(l->got[0].http.id, id);
  EXPECT_EQ(l->got[0].http.body, "[\"fr\"]");
  // Without a connection even an address with a prepared answer fails, and the failure arrives
  // after one step instead of three.
  t.http().setConnected(false);
  t->http().get("http://server/list");
  t.step(1);
  ASSERT_EQ(l->got.size(), 2u);
  EXPECT_FALSE(l->got[1].http.ok);
}

}  // namespace
