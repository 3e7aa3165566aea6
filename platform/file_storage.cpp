#include "platform/file_storage.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

FileStorage::FileStorage(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::create_directories(root_, ec);
}

std::optional<fs::path> FileStorage::resolve(std::string_view name) const {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path rel(name);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return root_ / rel;
}

FileRead FileStorage::readFile(std::string_view name, std::size_t maxBytes) const {
  const auto path = resolve(name);
  if (!path) return FileRead{std::nullopt, "a name outside the storage"};
  return readRegularFile(*path, maxBytes);
}

bool FileStorage::replace(const fs::path& path, std::string_view bytes, const fs::path* oldCopy) {
  if (!writable_) return false;
  if (capacity_ >= 0 && static_cast<long long>(bytes.size()) > capacity_) return false;
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  const fs::path tmp = fs::path(path.string() + ".tmp");
  {
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !flushed || !closed) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  if (oldCopy && fs::is_regular_file(fs::symlink_status(path, ec))) {
    // A hard link keeps the old bytes exactly, and the file itself never goes missing.
    const fs::path linkTmp = fs::path(oldCopy->string() + ".tmp");
    fs::remove(linkTmp, ec);
    fs::create_hard_link(path, linkTmp, ec);
    if (!ec) fs::rename(linkTmp, *oldCopy, ec);
    if (ec) {
      fs::remove(linkTmp, ec);
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  if (capacity_ >= 0) capacity_ -= static_cast<long long>(bytes.size());
  ++writes_;
  return true;
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const auto path = resolve(name);
  return path && replace(*path, bytes, nullptr);
}

bool FileStorage::writeKeepingOld(std::string_view name, std::string_view oldCopy, std::string_view bytes) {
  const auto path = resolve(name);
  const auto copy = resolve(oldCopy);
  return path && copy && replace(*path, bytes, &*copy);
}

bool FileStorage::exists(std::string_view name) const {
  const auto path = resolve(name);
  std::error_code ec;
  return path && fs::exists(*path, ec);
}

bool FileStorage::remove(std::string_view name) {
  const auto path = resolve(name);
  if (!path || !writable_) return false;
  std::error_code ec;
  return fs::remove(*path, ec);
}

bool FileStorage::makeDirectory(std::string_view name) {
  const auto path = resolve(name);
  if (!path || !writable_) return false;
  std::error_code ec;
  fs::create_directories(*path, ec);
  return !ec;
}

std::vector<std::string> FileStorage::list(std::string_view directory) const {
  std::vector<std::string> out;
  const auto path = directory.empty() ? std::optional<fs::path>(root_) : resolve(directory);
  std::error_code ec;
  if (!path || !fs::is_directory(*path, ec)) return out;
  for (const auto& entry : fs::directory_iterator(*path, ec)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace platform
