#include "platform/durable_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Every path here is made by the storage from its folder and a key, spelled the same way each
// time: compared as text, which the game asks for every file it checks, not part by part.
bool samePath(const fs::path& a, const fs::path& b) { return a.native() == b.native(); }

bool syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool fail(std::string& why, const std::string& what, int error) {
  why = what + ": " + std::strerror(error ? error : EIO);
  errno = error;
  return false;
}

fs::path tmpOf(const fs::path& path) { return fs::path(path.string() + ".tmp"); }

// The new bytes beside path, flushed to the disk when sync.
bool writeTmp(const fs::path& path, std::string_view bytes, bool sync, std::string& why) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  const fs::path tmp = tmpOf(path);
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return fail(why, "cannot create " + tmp.filename().string(), errno);
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool flushed = std::fflush(f) == 0 && (!sync || ::fsync(fileno(f)) == 0);
  const int error = errno;
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !flushed || !closed) {
    fs::remove(tmp, ec);
    return fail(why, "cannot write " + tmp.filename().string(), error);
  }
  return true;
}

// Every file written on the folder's file system reaches the disk: one flush for many files.
bool syncData(const fs::path& folder) {
#ifdef __linux__
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::syncfs(fd) == 0;
  ::close(fd);
  return ok;
#else
  (void)folder;
  return true;  // not called: elsewhere each file is flushed as it is written
#endif
}

// The new file beside path takes its place, keeping the old one as oldCopy.
bool moveIntoPlace(const fs::path& path, const fs::path* oldCopy, std::string& why) {
  std::error_code ec;
  const fs::path tmp = tmpOf(path);
  if (oldCopy && fs::is_regular_file(fs::symlink_status(path, ec))) {
    const fs::path linkTmp = fs::path(oldCopy->string() + ".tmp");
    fs::remove(linkTmp, ec);
    fs::create_hard_link(path, linkTmp, ec);
    // A file system without hard links (the browser's) keeps a copy instead.
    if (ec) ec.clear(), fs::copy_file(path, linkTmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(linkTmp, *oldCopy, ec);
    if (ec) {
      const int error = ec.value();
      fs::remove(linkTmp, ec);
      fs::remove(tmp, ec);
      return fail(why, "cannot keep " + oldCopy->filename().string(), error);
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    const int error = ec.value();
    fs::remove(tmp, ec);
    return fail(why, "cannot rename into " + path.filename().string(), error);
  }
  return true;
}

}  // namespace

bool replaceFile(const fs::path& path, std::string_view bytes, const fs::path* oldCopy, bool durable, std::string& why) {
  if (!writeTmp(path, bytes, durable, why) || !moveIntoPlace(path, oldCopy, why)) return false;
  if (durable && !syncFolder(path.parent_path())) return fail(why, "cannot flush the folder", errno);
  return true;
}

void DurableWriter::writeBatch() {
  std::vector<std::string> whys(writing_.size());
  std::vector<bool> ok(writing_.size(), true);
  std::vector<fs::path> folders;
#ifdef __linux__
  constexpr bool oneFlush = true;
#else
  constexpr bool oneFlush = false;
#endif
  for (std::size_t i = 0; i < writing_.size(); ++i) ok[i] = writeTmp(writing_[i].path, writing_[i].bytes, !oneFlush, whys[i]);
  if (oneFlush) {
    for (const auto& job : writing_)
      if (std::find(folders.begin(), folders.end(), job.path.parent_path()) == folders.end())
        folders.push_back(job.path.parent_path());
    for (const auto& folder : folders)
      if (!syncData(folder))
        for (std::size_t i = 0; i < writing_.size(); ++i)
          if (ok[i] && writing_[i].path.parent_path() == folder) {
            std::error_code ec;
            fs::remove(tmpOf(writing_[i].path), ec);
            ok[i] = fail(whys[i], "cannot write " + tmpOf(writing_[i].path).filename().string(), errno);
          }
  }
  folders.clear();
  for (std::size_t i = 0; i < writing_.size(); ++i) {
    const Job& job = writing_[i];
    const fs::path* copy = job.oldCopy ? &*job.oldCopy : nullptr;
    ok[i] = ok[i] && moveIntoPlace(job.path, copy, whys[i]);
    if (ok[i] && std::find(folders.begin(), folders.end(), job.path.parent_path()) == folders.end())
      folders.push_back(job.path.parent_path());
  }
  for (const auto& folder : folders)
    if (!syncFolder(folder))
      for (std::size_t i = 0; i < writing_.size(); ++i)
        if (ok[i] && writing_[i].path.parent_path() == folder) ok[i] = fail(whys[i], "cannot flush the folder", errno);
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < writing_.size(); ++i)
    if (!ok[i]) failures_.push_back({writing_[i].name, whys[i]});
}

DurableWriter::DurableWriter() : thread_([this] { run(); }) {}

DurableWriter::~DurableWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void DurableWriter::submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    // A newer plain write of a file makes a waiting older one pointless, unless a job between
    // them touches the file. Writes that keep the old file are all done: each one's bytes become
    // the next one's copy.
    for (std::size_t i = 0; i < jobs_.size() && !job.oldCopy; ++i)
      if (samePath(jobs_[i].path, job.path) && !jobs_[i].oldCopy && !touchedAfter(i, job)) {
        jobs_[i] = std::move(job);
        return;
      }
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void DurableWriter::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<DurableWriter::Failure> DurableWriter::takeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

bool DurableWriter::touchedAfter(std::size_t index, const Job& job) const {
  auto touches = [](const Job& a, const fs::path& p) { return samePath(a.path, p) || (a.oldCopy && samePath(*a.oldCopy, p)); };
  for (std::size_t i = index + 1; i < jobs_.size(); ++i)
    if (touches(jobs_[i], job.path) || (job.oldCopy && touches(jobs_[i], *job.oldCopy))) return true;
  return false;
}

DurableWriter::Pending DurableWriter::pending(const fs::path& path) {
  std::lock_guard lock(mutex_);
  Pending out;
  auto look = [&](const Job& job) {
    if (samePath(job.path, path)) out.bytes = job.bytes;
    if (job.oldCopy && samePath(*job.oldCopy, path)) out.oldCopy = true;
  };
  for (const auto& job : writing_) look(job);
  for (const auto& job : jobs_) look(job);
  return out;
}

std::vector<std::pair<fs::path, std::optional<fs::path>>> DurableWriter::pendingFiles() {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<fs::path, std::optional<fs::path>>> out;
  for (const auto& job : writing_) out.emplace_back(job.path, job.oldCopy);
  for (const auto& job : jobs_) out.emplace_back(job.path, job.oldCopy);
  return out;
}

void DurableWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every job is done
    // Every job waiting goes in one batch, up to one touching a file an earlier one touches
    // (their new files would share a name): that one waits for the next batch.
    auto touches = [](const Job& a, const Job& b) {
      auto at = [&](const fs::path& p) { return samePath(a.path, p) || (a.oldCopy && samePath(*a.oldCopy, p)); };
      return at(b.path) || (b.oldCopy && at(*b.oldCopy));
    };
    while (!jobs_.empty() && std::none_of(writing_.begin(), writing_.end(),
                                          [&](const Job& w) { return touches(w, jobs_.front()); })) {
      writing_.push_back(std::move(jobs_.front()));
      jobs_.pop_front();
    }
    busy_ = true;
    lock.unlock();
    writeBatch();  // only this thread changes writing_, and others only read it under the lock
    lock.lock();
    writing_.clear();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace platform
