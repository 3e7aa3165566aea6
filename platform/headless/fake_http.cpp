/*
 * Answers requests from a table of prepared replies: each request waits in a list, and poll counts
 * its polls until the reply is due, then hands out the result and, for a successful download,
 * writes the body to the file.
 */
#include "platform/headless/fake_http.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform::headless {

int FakeHttp::start(const std::string& url, const std::string& file) {
  requested_.push_back(url);
  pending_.push_back({next_, url, file, 0});
  return next_++;
}

void FakeHttp::cancel(int id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void FakeHttp::poll(std::vector<HttpResult>& out) {
  std::vector<Pending> still;
  for (auto& p : pending_) {
    auto it = fixtures_.find(p.url);
    const Fixture none{404, "", 1, -1};
    const Fixture& fx = it == fixtures_.end() ? none : it->second;
    // Checked before the delay, so a lost connection fails every waiting request at the next poll.
    if (!connected_) {
      out.push_back({p.id, true, false, 0, p.url, "", p.file, 0, -1});
      continue;
    }
    // With a delay of 3, polls 1 and 2 keep the request and the third answers it; 0 and 1 both
    // answer on the first.
    if (++p.polls < fx.delayPolls) {
      still.push_back(p);
      continue;
    }
    HttpResult r;
    r.id = p.id, r.finished = true, r.url = p.url, r.status = fx.status;
    r.ok = fx.status >= 200 && fx.status < 300;
    r.received = static_cast<std::int64_t>(fx.body.size());
    r.total = fx.announced >= 0 ? fx.announced : r.received;
    if (p.file.empty()) {
      r.body = fx.body;
    } else {
      r.file = p.file;
      out.push_back({p.id, false, false, 0, p.url, "", p.file, r.received, r.total});  // one progress report
      if (r.ok) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(p.file).parent_path(), ec);
        std::ofstream(p.file, std::ios::binary) << fx.body;
      }
    }
    out.push_back(std::move(r));
  }
  pending_ = std::move(still);
}

}  // namespace platform::headless
