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

// Answers each connection with one fixed reply; polled by hand, no threads.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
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
  ~LoopbackServer() {
    if (client_ >= 0) close(client_);
    close(fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void serve() {
    if (client_ < 0) client_ = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK);
    if (client_ < 0) return;
    char buf[4096];
    const ssize_t n = read(client_, buf, sizeof buf);
    if (n > 0) request_.append(buf, static_cast<size_t>(n));
    if (request_.find("\r\n\r\n") != std::string::npos && !sent_) {
      sent_ = write(client_, reply_.data(), reply_.size()) == static_cast<ssize_t>(reply_.size());
      close(client_);
      client_ = -1;
    }
  }

 private:
  int fd_ = -1, client_ = -1, port_ = 0;
  std::string reply_, request_;
  bool sent_ = false;
};

std::vector<platform::HttpResult> pump(platform::Http& http, LoopbackServer& server, int id) {
  std::vector<platform::HttpResult> all;
  for (int i = 0; i < 200000; ++i) {  // bounded by iterations, not by a clock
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
  const int id = http.download(server.url("/a.ogg"), (dir / "fr" / "a.ogg").string());
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().ok);
  bool announced = false;
  for (const auto& r : results) announced |= !r.finished && r.total == 20000;
  EXPECT_TRUE(announced);
  std::ifstream in(dir / "fr" / "a.ogg");
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), body);
}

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
  LoopbackServer server("");
  const int id = http.get("file:///etc/hostname");
  const auto results = pump(http, server, id);
  ASSERT_FALSE(results.empty());
  EXPECT_FALSE(results.back().ok);
  EXPECT_EQ(results.back().body, "");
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
  t.http().answer("http://server/list", {200, "[\"fr\"]", 3});
  const int id = t->http().get("http://server/list");
  t.step(2);
  EXPECT_TRUE(l->got.empty());
  t.step(1);
  ASSERT_EQ(l->got.size(), 1u);
  EXPECT_EQ(l->got[0].kind, engine::AsyncKind::Http);
  EXPECT_EQ(l->got[0].http.id, id);
  EXPECT_EQ(l->got[0].http.body, "[\"fr\"]");
  t.http().setConnected(false);
  t->http().get("http://server/list");
  t.step(1);
  ASSERT_EQ(l->got.size(), 2u);
  EXPECT_FALSE(l->got[1].http.ok);
}

}  // namespace
