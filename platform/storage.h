// The app's private storage: files named relative to one directory.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::filesystem::path root() const = 0;
  // The full path of a name, or nothing when the name would leave the storage directory.
  virtual std::optional<std::filesystem::path> resolve(std::string_view name) const = 0;
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  // Replaces the file atomically: the old bytes or the new ones, never half.
  virtual bool write(std::string_view name, std::string_view bytes) = 0;
  virtual bool exists(std::string_view name) const = 0;
  virtual bool remove(std::string_view name) = 0;
  virtual bool makeDirectory(std::string_view name) = 0;
  virtual std::vector<std::string> list(std::string_view directory) const = 0;
};

}  // namespace platform
