// HTTP answered from fixtures, a fixed number of frames after each request.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/http.h"

namespace platform::headless {

class FakeHttp : public Http {
 public:
  struct Fixture {
    int status = 200;
    std::string body;
    int delayPolls = 1;          // the reply arrives on this many polls after the request
    std::int64_t announced = -1;  // announced length; the body's size when -1
  };

  void answer(const std::string& url, Fixture fixture) { fixtures_[url] = std::move(fixture); }
  void setConnected(bool on) { connected_ = on; }
  const std::vector<std::string>& requested() const { return requested_; }

  int get(const std::string& url) override { return start(url, ""); }
  int download(const std::string& url, const std::string& file) override { return start(url, file); }
  void cancel(int id) override;
  void poll(std::vector<HttpResult>& out) override;
  bool connected() const override { return connected_; }

 private:
  struct Pending {
    int id;
    std::string url, file;
    int polls;
  };
  std::map<std::string, Fixture> fixtures_;
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
  int next_ = 1;
  bool connected_ = true;
  int start(const std::string& url, const std::string& file);
};

}  // namespace platform::headless
