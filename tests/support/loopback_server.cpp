/*
 * Plays an HTTP server in slices, one serve() call at a time, on sockets that do not block. Each
 * connection gathers its request up to the blank line, the handler turns the target into a Reply,
 * and the reply's bytes wait in the connection until the socket takes them. What one pass leaves
 * unsent goes out in a later one, so a test must keep calling serve() until the reply is through.
 * serveTree builds a Reply from files on disk.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

// out holds the reply with its head, and sent is how much of it the socket has taken; the bytes
// from sent onwards are still owed.
struct LoopbackServer::Connection {
  int fd = -1;
  std::string request, out;
  std::size_t sent = 0;
  bool answered = false, drip = false, endless = false;
};

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is left 0, so the system picks a free one; getsockname below tells which.
  bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(fd_, 64);
  socklen_t len = sizeof a;
  getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
}

LoopbackServer::~LoopbackServer() { stop(); }

std::string LoopbackServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

// With fd_ at -1, serve() returns at once and a second stop(), as from the destructor, does
// nothing. port_ is kept, so base() still names the closed port.
void LoopbackServer::stop() {
  for (auto& c : connections_) close(c->fd);
  connections_.clear();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void LoopbackServer::serve() {
  if (fd_ < 0) return;
  for (int fd; (fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
    auto c = std::make_unique<Connection>();
    c->fd = fd;
    connections_.push_back(std::move(c));
  }
  for (auto& c : connections_) {
    char buf[4096];
    for (ssize_t n; (n = read(c->fd, buf, sizeof buf)) > 0;) c->request.append(buf, static_cast<size_t>(n));
    if (!c->answered && c->request.find("\r\n\r\n") != std::string::npos) {
      c->answered = true;
      std::istringstream line(c->request);
      std::string method, target;
      line >> method >> target;
      targets_.push_back(target);
      const Reply r = handler_(target);
      std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nConnection: close\r\n" + r.headers;
      // A 10-byte body with announced 20 is closed after its 10 bytes, so the client sees it cut
      // short. With no length sent, the close alone marks the end.
      if (r.announced != -2 && !r.endless)
        head += "Content-Length: " + std::to_string(r.announced >= 0 ? r.announced : std::int64_t(r.body.size())) + "\r\n";
      c->out = head + "\r\n" + r.body;
      c->drip = r.drip, c->endless = r.endless;
    }
    if (!c->answered) continue;
    // Refilled whenever it runs dry, so an endless reply always has bytes left to send.
    if (c->endless && c->sent >= c->out.size()) c->out.append(64 * 1024, 'x');
    const std::size_t left = c->out.size() - c->sent;
    if (left == 0) continue;
    // A dripping reply sends its head at once, then its body a byte at a time.
    const std::size_t body = c->out.find("\r\n\r\n") + 4;
    const std::size_t want = !c->drip ? left : c->sent < body ? body - c->sent : 1;
    const ssize_t n = send(c->fd, c->out.data() + c->sent, want, MSG_NOSIGNAL);
    // A full socket buffer gives -1: sent stays put and the same bytes are tried on the next call.
    if (n > 0) c->sent += static_cast<std::size_t>(n);
  }
  // A complete reply is closed; an endless or dripping one stays open.
  std::erase_if(connections_, [](const std::unique_ptr<Connection>& c) {
    if (!c->answered || c->endless || c->sent < c->out.size()) return false;
    close(c->fd);
    return true;
  });
}

Reply serveTree(const std::string& root, const std::string& target) {
  namespace fs = std::filesystem;
  std::string path = target.substr(0, target.find('?'));
  const std::string list = "/loc/primer_loc/get_list.php";
  if (path == list) {
    std::string ln;
    // For "?ln=fr&v=2" the count comes to 2, giving "fr". With no & the count is huge and substr
    // stops at the end of the target.
    if (auto at = target.find("ln="); at != std::string::npos) ln = target.substr(at + 3, target.find('&', at) - at - 3);
    bool plain = !ln.empty() && ln.size() <= 3;
    // One to three lower-case letters may enter the file path; anything else gets the default
    // list.
    for (char c : ln) plain = plain && c >= 'a' && c <= 'z';
    path = "/loc/primer_loc/get_list/" + (plain && fs::exists(root + "/loc/primer_loc/get_list/" + ln + ".json") ? ln : std::string("default")) + ".json";
  }
  if (path.find("..") != std::string::npos) return {404, "no"};
  std::error_code ec;
  if (!fs::is_regular_file(root + path, ec)) return {404, "no"};
  std::ifstream in(root + path, std::ios::binary);
  std::stringstream body;
  body << in.rdbuf();
  return {200, body.str()};
}

}  // namespace testing_support
