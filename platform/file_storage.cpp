/*
 * Turns names into paths under one root folder and reads, writes and lists the files there. Names
 * pass through resolve, which refuses the ones that lead out of the root. With a writer, a write
 * is queued and returns at once, so readFile, exists and list combine what the disk holds with
 * what the writer still has to do, while remove and makeDirectory wait for the queue to empty.
 * Without one, a write is finished before the call returns.
 */
#include "platform/file_storage.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
// One spelling for the folder and every file in it ("./data/" and "data" alike, "." too): the
// writer compares paths as text.
fs::path normalFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec);
  p = (ec ? folder : p).lexically_normal();
  // "/srv/data/" still ends in a slash here and so has an empty file name; its parent is
  // "/srv/data". "/" has no relative part and stays whole.
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}
}  // namespace

FileStorage::FileStorage(fs::path root, bool durable)
    : root_(normalFolder(root)), writer_(durable ? std::make_unique<DurableWriter>() : nullptr) {
  std::error_code ec;
  fs::create_directories(root_, ec);
}

std::optional<fs::path> FileStorage::resolve(std::string_view name) const {
  // A NUL would end the name early once the path is handed to the system as a C string, so another
  // file than the one named would be opened.
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path rel(name);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  // Refused wherever it stands, even in "a/../b", which would stay inside the root.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return (root_ / rel).lexically_normal();  // one spelling per file: the writer compares them as text
}

FileRead FileStorage::readFile(std::string_view name, std::size_t maxBytes) const {
  const auto path = resolve(name);
  if (!path) return FileRead{std::nullopt, "a name outside the storage"};
  if (writer_) {
    auto pending = writer_->pending(*path);
    // Tested before the bytes: after the flush the read goes on to the disk, where the outcome of
    // the queued jobs now stands.
    if (pending.oldCopy) settle();  // a kept old file is known only once it is kept
    else if (pending.bytes && pending.bytes->size() > maxBytes) return FileRead{std::nullopt, "larger than " + std::to_string(maxBytes) + " bytes"};
    else if (pending.bytes) return FileRead{std::move(pending.bytes), ""};
  }
  return readRegularFile(*path, maxBytes);
}

bool FileStorage::replace(std::string_view name, const fs::path& path, std::string_view bytes, const fs::path* oldCopy) {
  if (!writable_) return false;
  // A negative capacity means no limit. Otherwise it is what remains: from 100, a write of 60
  // leaves 40, and one of 41 is then refused. Overwriting or removing a file gives nothing back.
  if (capacity_ >= 0 && static_cast<long long>(bytes.size()) > capacity_) return false;
  if (writer_) {
    // The job owns copies of the name and the bytes, since the caller's views may be gone when the
    // thread gets to it. True then means queued; a later failure comes out through
    // takeWriteFailures.
    writer_->submit({std::string(name), path, std::string(bytes), oldCopy ? std::optional(*oldCopy) : std::nullopt});
  } else {
    std::string why;
    if (!replaceFile(path, bytes, oldCopy, false, why)) return false;
  }
  if (capacity_ >= 0) capacity_ -= static_cast<long long>(bytes.size());
  ++writes_;
  return true;
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const auto path = resolve(name);
  return path && replace(name, *path, bytes, nullptr);
}

bool FileStorage::writeKeepingOld(std::string_view name, std::string_view oldCopy, std::string_view bytes) {
  const auto path = resolve(name);
  const auto copy = resolve(oldCopy);
  // Both names must resolve before anything is written, so a bad name for the old copy leaves the
  // file as it was.
  return path && copy && replace(name, *path, bytes, &*copy);
}

// Works through the jobs in their order on top of the names found on the disk, so each job sees
// what the earlier ones will have made. Needs writer_ to be set.
void FileStorage::addPending(const fs::path& folder, std::vector<std::string>& names) const {
  auto has = [&names](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  for (const auto& [file, oldCopy] : writer_->pendingFiles()) {
    // The writer's own temporary files are not files of the storage.
    const std::string name = file.filename().string();
    if (oldCopy && oldCopy->parent_path() == folder) {
      const std::string old = oldCopy->filename().string();
      std::erase(names, old + ".tmp");
      // Asked before this job's own name is added below. In an empty folder, the first job writing
      // "a" and keeping "a.old" adds just "a"; a second such job finds "a" and adds "a.old".
      if (file.parent_path() == folder && has(name) && !has(old)) names.push_back(old);  // kept only when there
    }
    if (file.parent_path() != folder) {
      // A file deeper down: its folder in this one is coming too.
      const fs::path rel = file.lexically_relative(folder);
      // For the folder "/d" and the file "/d/x/y" this is "x"; a file outside the folder gives
      // ".." and is passed over.
      const std::string first = rel.empty() ? std::string() : rel.begin()->string();
      if (!first.empty() && first != ".." && !has(first)) names.push_back(first);
      continue;
    }
    std::erase(names, name + ".tmp");
    if (!has(name)) names.push_back(name);
  }
}

std::vector<WriteFailure> FileStorage::takeWriteFailures() {
  std::vector<WriteFailure> out;
  if (writer_)
    for (auto& f : writer_->takeFailures()) out.push_back({std::move(f.name), std::move(f.why)});
  return out;
}

bool FileStorage::exists(std::string_view name) const {
  const auto path = resolve(name);
  if (!path) return false;
  if (writer_) {
    const auto pending = writer_->pending(*path);
    if (pending.bytes) return true;
    // The old copy comes about only if there was a file to keep, so the answer has to wait for the
    // disk.
    if (pending.oldCopy) settle();
  }
  std::error_code ec;
  return fs::exists(*path, ec);
}

bool FileStorage::remove(std::string_view name) {
  const auto path = resolve(name);
  if (!path || !writable_) return false;
  // Without the wait, a write still queued could put the file back after its removal.
  settle();
  std::error_code ec;
  return fs::remove(*path, ec);
}

bool FileStorage::makeDirectory(std::string_view name) {
  const auto path = resolve(name);
  if (!path || !writable_) return false;
  settle();
  std::error_code ec;
  fs::create_directories(*path, ec);
  // A folder that is already there is no error, so it counts as success.
  return !ec;
}

std::vector<std::string> FileStorage::list(std::string_view directory) const {
  std::vector<std::string> out;
  // resolve refuses an empty name, so the root itself has to be chosen here.
  const auto path = directory.empty() ? std::optional<fs::path>(root_) : resolve(directory);
  if (!path) return out;
  // The names as the folder gives them: a path object per entry cost the start, which lists the
  // store's hundreds of files, more than reading them.
  if (DIR* dir = ::opendir(path->c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) out.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  if (writer_) addPending(*path, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace platform
