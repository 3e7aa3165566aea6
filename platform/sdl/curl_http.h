// HTTP through libcurl's multi interface, advanced once per frame by poll(); no threads. Bodies
// and whole requests are bounded, and redirects stay on the same origin, at most three. The
// library is opened at the first request (or question whether there is a network), not before.
#pragma once
#include <cstddef>
#include <map>
#include <memory>

#include "platform/http.h"

namespace platform::sdl {

struct CurlLibrary;

class CurlHttp : public Http {
 public:
  // Every request ends within its time and is refused past its size: a server that hangs, drips,
  // floods or redirects without end costs at most this much.
  struct Limits {
    long getMillis = 10'000;        // lists and settings, whole request
    long downloadMillis = 120'000;  // a voice file, whole request
    std::size_t getBytes;           // default: platform::kSettingsCap
    std::size_t downloadBytes;      // default: platform::kVoiceFileCap
    long redirects = 3;
    Limits();
  };

  explicit CurlHttp(Limits limits = Limits());
  ~CurlHttp() override;
  int get(const std::string& url) override;
  int download(const std::string& url, const std::string& file) override;
  void cancel(int id) override;
  void poll(std::vector<HttpResult>& out) override;
  bool connected() const override { return ready(); }

  struct Transfer;

 private:
  Limits limits_;
  mutable const CurlLibrary* lib_ = nullptr;
  mutable void* multi_ = nullptr;
  mutable bool tried_ = false;
  bool ready() const;  // opens the library and the multi handle the first time; false without them
  int next_ = 1;
  std::map<int, std::unique_ptr<Transfer>> transfers_;
  int start(const std::string& url, const std::string& file);
  void finish(Transfer& t, bool curlOk, std::vector<HttpResult>& out);
  // Starts the transfer again at its redirect target when it may go there; false otherwise.
  bool redirect(Transfer& t, long status);
};

}  // namespace platform::sdl
