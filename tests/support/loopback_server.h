// An HTTP server on a loopback port, run by hand in the test's own loop (serve() once per frame):
// no threads, no sleeps. Each request is answered by a handler, well or badly on purpose: a body
// shorter or longer than announced, one that drips a byte per serve(), one that never ends.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Reply {
  // Spelled out so that a reply may name only its first few fields.
  Reply(int status = 200, std::string body = {}, std::string headers = {}, std::int64_t announced = -1,
        bool drip = false, bool endless = false)
      : status(status), body(std::move(body)), headers(std::move(headers)), announced(announced), drip(drip),
        endless(endless) {}
  int status;
  std::string body;
  std::string headers;    // extra header lines, each ending in "\r\n"
  std::int64_t announced; // Content-Length; -1: the body's size, -2: none (closed at the end)
  bool drip;              // one byte per serve()
  bool endless;           // the body never ends
};

class LoopbackServer {
 public:
  using Handler = std::function<Reply(const std::string& target)>;
  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string base() const;
  // Accepts, reads and writes whatever is ready; never blocks.
  void serve();
  // Closes every connection and stops listening, as a killed server would.
  void stop();
  // Request targets (path and query) in the order they came.
  const std::vector<std::string>& targets() const { return targets_; }

 private:
  struct Connection;
  Handler handler_;
  int fd_ = -1, port_ = 0;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<std::string> targets_;
};

// Answers the content server's requests from a static tree, as the project's nginx config does:
// get_list.php?ln=CODE from loc/primer_loc/get_list/CODE.json (else default.json), anything else
// from its file; 404 for what is not there or would leave the tree.
Reply serveTree(const std::string& root, const std::string& target);

}  // namespace testing_support
