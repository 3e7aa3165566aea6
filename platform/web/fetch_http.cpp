#include "platform/web/fetch_http.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/bounded_read.h"
#include "platform/web/idb_storage.h"

namespace platform::web {

namespace {
// As the desktop's: lists and settings are small and quick, a voice file may take longer.
constexpr unsigned kGetMillis = 10'000, kDownloadMillis = 120'000;
}

struct FetchHttp::Transfer {
  int id = 0;
  std::string url, file;
  bool done = false, ok = false, tooLarge = false, cancelled = false;
  int status = 0;
  std::string body;
  std::int64_t received = 0, total = -1, reported = -1;
  std::int64_t cap = 0;  // a reply larger than this fails instead of filling the tab's memory
  std::shared_ptr<Transfer> self;  // kept alive until the browser's last callback
};

namespace {

using Transfer = FetchHttp::Transfer;

Transfer* transferOf(emscripten_fetch_t* f) { return static_cast<Transfer*>(f->userData); }

// Every transfer ends here once: on success, on failure, or aborted from onProgress. Closing a
// fetch still in flight calls onError again at once; that second call finds it done.
void finished(emscripten_fetch_t* f, bool ok) {
  Transfer* t = transferOf(f);
  if (t->done) return;
  const std::shared_ptr<Transfer> keep = t->self;
  t->done = true;
  t->status = f->status;
  t->ok = ok && !t->tooLarge && f->status >= 200 && f->status < 300;
  if (t->ok && !t->cancelled) {
    t->body.assign(f->data, static_cast<std::size_t>(f->numBytes));
    t->received = static_cast<std::int64_t>(f->numBytes);
  }
  emscripten_fetch_close(f);
  t->self.reset();
}

void onSuccess(emscripten_fetch_t* f) { finished(f, true); }
void onError(emscripten_fetch_t* f) { finished(f, false); }

void onProgress(emscripten_fetch_t* f) {
  Transfer* t = transferOf(f);
  t->received = static_cast<std::int64_t>(f->dataOffset + f->numBytes);
  if (f->totalBytes > 0) t->total = static_cast<std::int64_t>(f->totalBytes);
  if (t->received > t->cap || t->total > t->cap) {
    t->tooLarge = true;
    finished(f, false);
  }
}

bool webUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Written beside the target and renamed, so a broken write leaves no half file.
bool writeFile(const std::string& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  const std::string part = file + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
  return !ec;
}

}  // namespace

FetchHttp::~FetchHttp() {
  for (auto& [id, t] : transfers_) t->cancelled = true;  // the browser's callbacks still hold them
}

int FetchHttp::start(const std::string& url, const std::string& file) {
  if (!webUrl(url)) return -1;
  auto t = std::make_shared<Transfer>();
  t->id = next_++;
  t->url = url, t->file = file;
  t->cap = static_cast<std::int64_t>(file.empty() ? kSettingsCap : kVoiceFileCap);
  t->self = t;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = file.empty() ? kGetMillis : kDownloadMillis;
  attr.userData = t.get();
  attr.onsuccess = onSuccess;
  attr.onerror = onError;
  attr.onprogress = onProgress;
  if (!emscripten_fetch(&attr, url.c_str())) {
    t->self.reset();
    return -1;
  }
  transfers_[t->id] = t;
  return t->id;
}

void FetchHttp::cancel(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  it->second->cancelled = true;  // its callback still comes, and finds no one waiting
  transfers_.erase(it);
}

void FetchHttp::poll(std::vector<HttpResult>& out) {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    Transfer& t = *it->second;
    // Progress first, so even a download that ends within one frame reports its length.
    if (!t.file.empty() && t.received != t.reported) {
      t.reported = t.received;
      HttpResult r;
      r.id = t.id, r.url = t.url, r.file = t.file, r.received = t.received, r.total = t.total;
      out.push_back(std::move(r));
    }
    if (!t.done) {
      ++it;
      continue;
    }
    HttpResult r;
    r.id = t.id, r.finished = true, r.url = t.url, r.status = t.status, r.ok = t.ok;
    r.received = t.received, r.total = t.total;
    if (t.file.empty()) {
      r.body = std::move(t.body);
    } else {
      r.file = t.file;
      if (r.ok) r.ok = writeFile(t.file, t.body);
      if (r.ok) syncIdbStorage();  // a downloaded file is kept like any saved one
    }
    out.push_back(std::move(r));
    it = transfers_.erase(it);
  }
}

}  // namespace platform::web
