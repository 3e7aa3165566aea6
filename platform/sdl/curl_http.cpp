/*
 * Runs every request on one curl multi handle. start() builds a Transfer and hands curl its
 * address, so toBody() and onProgress() fill it in while poll() drives curl; poll() then reports
 * how far downloads have come and either sends an ended transfer on to its redirect or turns it
 * into a result. A Transfer stays in transfers_ until poll() finishes it, cancel() drops it or the
 * destructor runs, and its easy handle leaves the multi handle before it is cleaned up.
 */
#include "platform/sdl/curl_http.h"

#include <cstdio>
#include <filesystem>

#include "platform/bounded_read.h"
#include "platform/sdl/curl_library.h"

namespace platform::sdl {

// out is set while a download writes to part; with no out the bytes gather in body. A total of -1
// means the length is not known, a reported of -1 that no progress has been told yet.
struct CurlHttp::Transfer {
  int id = 0;
  CURL* easy = nullptr;
  std::string url, file, part, body;
  std::FILE* out = nullptr;
  std::size_t cap = 0, written = 0;
  std::int64_t received = 0, total = -1, reported = -1;
  int redirects = 0;
};

namespace {

// A language's files are asked for all at once: a few connections to a server at a time, the
// others wait their turn, so no server is flooded into dropping them.
constexpr long kMaxHostConnections = 6;

size_t toBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlHttp::Transfer*>(user);
  const std::size_t n = size * count;
  // A body past its cap ends the transfer as failed (curl sees a short write).
  if (n > t->cap - t->written) return 0;
  // written never passes cap, so the subtraction above cannot wrap: with a cap of 100 and 90
  // written, 10 more bytes are taken and 11 are refused.
  t->written += n;
  if (t->out) return std::fwrite(data, 1, n, t->out);
  t->body.append(data, n);
  return n;
}

// A redirect is followed only to the same scheme, host and port (so never to file: or elsewhere).
bool sameOrigin(const CurlLibrary& lib, const std::string& a, const std::string& b) {
  // Gives one piece of a URL, or nothing when it does not parse. The default port is filled in, so
  // an https URL without a port matches one that names 443.
  auto part = [&lib](const std::string& url, CURLUPart which) {
    std::string out;
    CURLU* u = lib.url();
    char* text = nullptr;
    if (u && lib.url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        lib.url_get(u, which, &text, CURLU_DEFAULT_PORT) == CURLUE_OK && text)
      out = text;
    lib.free(text);
    lib.url_cleanup(u);
    return out;
  };
  for (const CURLUPart which : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    // An empty piece counts as a mismatch, or two URLs that both fail to parse would pass as the
    // same origin.
    const std::string pa = part(a, which);
    if (pa.empty() || pa != part(b, which)) return false;
  }
  return true;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<CurlHttp::Transfer*>(user);
  t->received = now;
  // curl gives 0 while it does not know the length, so total then keeps its -1.
  if (total > 0) t->total = total;
  return 0;
}

}  // namespace

CurlHttp::Limits::Limits() : getBytes(kSettingsCap), downloadBytes(kVoiceFileCap) {}

CurlHttp::CurlHttp(Limits limits) : limits_(limits) {}

bool CurlHttp::ready() const {
  if (multi_ || tried_) return multi_ != nullptr;
  // Set before the attempt, so a library that cannot be opened is looked for once and not again at
  // each request.
  tried_ = true;
  lib_ = CurlLibrary::open();
  if (lib_) multi_ = lib_->multi_init();
  if (multi_) lib_->multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
  return multi_ != nullptr;
}

CurlHttp::~CurlHttp() {
  for (auto& [id, t] : transfers_) {
    lib_->multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    lib_->easy_cleanup(t->easy);
    if (t->out) std::fclose(t->out), std::remove(t->part.c_str());
  }
  if (multi_) lib_->multi_cleanup(static_cast<CURLM*>(multi_));
}

int CurlHttp::get(const std::string& url) { return start(url, ""); }

int CurlHttp::download(const std::string& url, const std::string& file) { return start(url, file); }

// An empty file means the body is kept in memory. Returns the new id, or -1 when the library, the
// handle or the part file cannot be had.
int CurlHttp::start(const std::string& url, const std::string& file) {
  if (!ready()) return -1;
  auto t = std::make_unique<Transfer>();
  t->id = next_++;
  t->url = url;
  t->file = file;
  t->easy = lib_->easy_init();
  if (!t->easy) return -1;
  if (!file.empty()) {
    // Written beside the target and renamed on success, so a broken download leaves no half file.
    t->part = file + ".part";
    // An error here is not looked at: without the directory fopen fails just below, and a bare
    // file name has none to make.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    t->out = std::fopen(t->part.c_str(), "wb");
    if (!t->out) {
      lib_->easy_cleanup(t->easy);
      return -1;
    }
  }
  const bool get = file.empty();
  t->cap = get ? limits_.getBytes : limits_.downloadBytes;
  lib_->easy_setopt(t->easy, CURLOPT_URL, url.c_str());
  // Redirects are followed by hand, after a check of where they lead (redirect()).
  lib_->easy_setopt(t->easy, CURLOPT_FOLLOWLOCATION, 0L);
  lib_->easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Refuses a body whose length the server announces as too big; toBody() counts the ones that
  // come without a length.
  lib_->easy_setopt(t->easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
  lib_->easy_setopt(t->easy, CURLOPT_TIMEOUT_MS, get ? limits_.getMillis : limits_.downloadMillis);
  lib_->easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, toBody);
  lib_->easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
  // curl leaves out the progress callback unless this is switched off.
  lib_->easy_setopt(t->easy, CURLOPT_NOPROGRESS, 0L);
  lib_->easy_setopt(t->easy, CURLOPT_XFERINFOFUNCTION, onProgress);
  lib_->easy_setopt(t->easy, CURLOPT_XFERINFODATA, t.get());
  lib_->easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT, 15L);
  // Less than one byte a second for 30 seconds ends the transfer, well before a download's whole
  // time is up.
  lib_->easy_setopt(t->easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  lib_->easy_setopt(t->easy, CURLOPT_LOW_SPEED_TIME, 30L);
  lib_->easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
  lib_->multi_add_handle(static_cast<CURLM*>(multi_), t->easy);
  const int id = t->id;
  // Only the pointer moves, the Transfer stays where it is, so the addresses given to curl above
  // remain good.
  transfers_[id] = std::move(t);
  return id;
}

void CurlHttp::cancel(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  lib_->multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  lib_->easy_cleanup(it->second->easy);
  if (it->second->out) std::fclose(it->second->out), std::remove(it->second->part.c_str());
  transfers_.erase(it);
}

// True means the transfer goes on under the same id and must not be finished. With a limit of 3
// the third redirect is followed and the fourth refused. Each target is compared with the URL
// first asked for, so a chain cannot drift away step by step.
bool CurlHttp::redirect(Transfer& t, long status) {
  if (status < 300 || status >= 400 || t.redirects >= limits_.redirects) return false;
  char* next = nullptr;
  lib_->easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &next);
  if (!next || !sameOrigin(*lib_, t.url, next)) return false;
  const std::string target = next;  // owned by the handle, which is about to be reused
  ++t.redirects;
  t.body.clear();
  // The redirect answer's own body must not count towards the cap or the progress of the real one.
  t.received = 0, t.total = -1, t.reported = -1, t.written = 0;
  if (t.out) {
    std::fclose(t.out);
    // Opening anew empties the file of whatever the redirect answer wrote.
    t.out = std::fopen(t.part.c_str(), "wb");
    if (!t.out) return false;
  }
  lib_->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  lib_->easy_setopt(t.easy, CURLOPT_URL, target.c_str());
  lib_->multi_add_handle(static_cast<CURLM*>(multi_), t.easy);
  return true;
}

void CurlHttp::finish(Transfer& t, bool curlOk, std::vector<HttpResult>& out) {
  long status = 0;
  lib_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  HttpResult r;
  r.id = t.id;
  r.finished = true;
  r.url = t.url;
  r.status = static_cast<int>(status);
  r.ok = curlOk && r.status >= 200 && r.status < 300;
  r.received = t.received;
  r.total = t.total;
  if (t.out) {
    // Closing flushes the last bytes, so a full disk may show only here; it fails the download
    // just as a failed rename does.
    const bool closed = std::fclose(t.out) == 0;
    t.out = nullptr;
    std::error_code ec;
    if (r.ok && closed) std::filesystem::rename(t.part, t.file, ec);
    if (!r.ok || !closed || ec) r.ok = false, std::filesystem::remove(t.part, ec);
    r.file = t.file;
  } else {
    r.body = std::move(t.body);
  }
  out.push_back(std::move(r));
}

void CurlHttp::poll(std::vector<HttpResult>& out) {
  if (!multi_ || transfers_.empty()) return;
  int running = 0;
  lib_->multi_perform(static_cast<CURLM*>(multi_), &running);
  // Progress first, so even a download that ends within one frame reports its length.
  for (auto& [id, t] : transfers_)
    if (!t->file.empty() && t->received != t->reported) {
      t->reported = t->received;
      HttpResult r;
      r.id = id, r.url = t->url, r.file = t->file, r.received = t->received, r.total = t->total;
      out.push_back(std::move(r));
    }
  int left = 0;
  while (CURLMsg* msg = lib_->multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    lib_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    long status = 0;
    lib_->easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    if (msg->data.result == CURLE_OK && redirect(*t, status)) continue;
    // redirect() gives false only before it removes the handle, so msg can still be read here.
    finish(*t, msg->data.result == CURLE_OK, out);
    // finish() still asks the easy handle for its status, so the clean-up follows it, and the
    // erase that frees the Transfer comes last.
    lib_->multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    lib_->easy_cleanup(t->easy);
    transfers_.erase(t->id);
  }
}

}  // namespace platform::sdl
