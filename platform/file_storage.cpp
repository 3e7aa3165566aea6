#include "platform/file_storage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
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

std::optional<std::string> FileStorage::read(std::string_view name) const {
  const auto path = resolve(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buf.str();
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const auto path = resolve(name);
  if (!path || !writable_) return false;
  if (capacity_ >= 0 && static_cast<long long>(bytes.size()) > capacity_) return false;
  std::error_code ec;
  if (path->has_parent_path()) fs::create_directories(path->parent_path(), ec);
  const fs::path tmp = fs::path(path->string() + ".tmp");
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
  fs::rename(tmp, *path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  if (capacity_ >= 0) capacity_ -= static_cast<long long>(bytes.size());
  ++writes_;
  return true;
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
