#include "platform/file_storage.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

FileStorage::FileStorage(fs::path root, bool durable)
    : root_(std::move(root)), writer_(durable ? std::make_unique<DurableWriter>() : nullptr) {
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
  settle();
  return readRegularFile(*path, maxBytes);
}

bool FileStorage::replace(std::string_view name, const fs::path& path, std::string_view bytes, const fs::path* oldCopy) {
  if (!writable_) return false;
  if (capacity_ >= 0 && static_cast<long long>(bytes.size()) > capacity_) return false;
  if (writer_) {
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
  return path && copy && replace(name, *path, bytes, &*copy);
}

std::vector<WriteFailure> FileStorage::takeWriteFailures() {
  std::vector<WriteFailure> out;
  if (writer_)
    for (auto& f : writer_->takeFailures()) out.push_back({std::move(f.name), std::move(f.why)});
  return out;
}

bool FileStorage::exists(std::string_view name) const {
  const auto path = resolve(name);
  settle();
  std::error_code ec;
  return path && fs::exists(*path, ec);
}

bool FileStorage::remove(std::string_view name) {
  const auto path = resolve(name);
  if (!path || !writable_) return false;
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
  return !ec;
}

std::vector<std::string> FileStorage::list(std::string_view directory) const {
  std::vector<std::string> out;
  settle();
  const auto path = directory.empty() ? std::optional<fs::path>(root_) : resolve(directory);
  std::error_code ec;
  if (!path || !fs::is_directory(*path, ec)) return out;
  for (const auto& entry : fs::directory_iterator(*path, ec)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace platform
