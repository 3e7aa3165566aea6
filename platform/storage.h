// The app's private storage: files named relative to one directory.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bounded_read.h"

namespace platform {

struct WriteFailure {
  std::string name, why;
};

class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::filesystem::path root() const = 0;
  // The full path of a name, or nothing when the name would leave the storage directory.
  virtual std::optional<std::filesystem::path> resolve(std::string_view name) const = 0;
  // A regular file of at most maxBytes; otherwise nothing, and the error says why.
  virtual FileRead readFile(std::string_view name, std::size_t maxBytes) const = 0;
  std::optional<std::string> read(std::string_view name, std::size_t maxBytes = kStoreFileCap) const {
    return readFile(name, maxBytes).bytes;
  }
  // Replaces the file atomically: the old bytes or the new ones, never half.
  virtual bool write(std::string_view name, std::string_view bytes) = 0;
  // As write, and the bytes the file held before stay on as oldCopy (nothing is copied when the
  // file did not exist).
  virtual bool writeKeepingOld(std::string_view name, std::string_view oldCopy, std::string_view bytes) = 0;
  // Writes that were taken but failed later on the disk (durable storage writes in the background).
  virtual std::vector<WriteFailure> takeWriteFailures() { return {}; }
  // Returns once every write taken so far is on the disk (or failed).
  virtual void finishWrites() const {}
  virtual bool exists(std::string_view name) const = 0;
  virtual bool remove(std::string_view name) = 0;
  virtual bool makeDirectory(std::string_view name) = 0;
  virtual std::vector<std::string> list(std::string_view directory) const = 0;
};

}  // namespace platform
