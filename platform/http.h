// Asynchronous HTTP: requests start now, results arrive from poll() in later frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct HttpResult {
  int id = -1;
  bool finished = false;   // false: a progress report of a download still running
  bool ok = false;         // transfer completed with a 2xx status
  int status = 0;          // HTTP status, 0 when no reply came
  std::string url;
  std::string body;        // GET replies
  std::string file;        // downloads: the file written
  std::int64_t received = 0;
  std::int64_t total = -1;  // the announced length, -1 when not announced
};

class Http {
 public:
  virtual ~Http() = default;
  virtual int get(const std::string& url) = 0;
  virtual int download(const std::string& url, const std::string& file) = 0;
  virtual void cancel(int id) = 0;
  virtual void poll(std::vector<HttpResult>& out) = 0;
  virtual bool connected() const = 0;
};

}  // namespace platform
