// HTTP in the browser through emscripten_fetch: the browser does the transfer between frames and
// the replies are handed out by poll(), as the curl backend does on the desktop, within the same
// sizes and times. Redirects are the browser's to follow, under its own rules for other origins.
#pragma once
#include <map>
#include <memory>

#include "platform/http.h"

namespace platform::web {

class FetchHttp : public Http {
 public:
  ~FetchHttp() override;
  int get(const std::string& url) override { return start(url, ""); }
  int download(const std::string& url, const std::string& file) override { return start(url, file); }
  void cancel(int id) override;
  void poll(std::vector<HttpResult>& out) override;
  bool connected() const override { return true; }

  struct Transfer;

 private:
  int next_ = 1;
  std::map<int, std::shared_ptr<Transfer>> transfers_;
  int start(const std::string& url, const std::string& file);
};

}  // namespace platform::web
