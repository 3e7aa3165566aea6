// Storage in one directory of the file system; writes go through a temporary file and a rename.
// Durable storage hands its writes to a thread that flushes each to the disk before its rename,
// so a save is safe from power loss and no frame waits; reads see the writes before them at once.
#pragma once
#include <memory>

#include "platform/durable_writer.h"
#include "platform/storage.h"

namespace platform {

class FileStorage : public Storage {
 public:
  explicit FileStorage(std::filesystem::path root, bool durable = false);

  // For tests of a storage that cannot be written: every write and removal fails.
  void setWritable(bool writable) { writable_ = writable; }
  // For tests of a full disk: a write whose bytes would pass this many in total fails.
  void setCapacity(long long bytes) { capacity_ = bytes; }
  int writeCount() const { return writes_; }
  // Returns once every write taken so far is on the disk (or failed); at once when not durable.
  void finishWrites() const override { settle(); }

  std::filesystem::path root() const override { return root_; }
  std::optional<std::filesystem::path> resolve(std::string_view name) const override;
  FileRead readFile(std::string_view name, std::size_t maxBytes) const override;
  bool write(std::string_view name, std::string_view bytes) override;
  bool writeKeepingOld(std::string_view name, std::string_view oldCopy, std::string_view bytes) override;
  bool exists(std::string_view name) const override;
  bool remove(std::string_view name) override;
  bool makeDirectory(std::string_view name) override;
  std::vector<std::string> list(std::string_view directory) const override;
  std::vector<WriteFailure> takeWriteFailures() override;

 private:
  std::filesystem::path root_;
  std::unique_ptr<DurableWriter> writer_;  // none: writes are done at once, without flushing
  bool replace(std::string_view name, const std::filesystem::path& path, std::string_view bytes,
               const std::filesystem::path* oldCopy);
  void addPending(const std::filesystem::path& folder, std::vector<std::string>& names) const;
  void settle() const {
    if (writer_) writer_->flush();
  }
  bool writable_ = true;
  long long capacity_ = -1;
  int writes_ = 0;
};

}  // namespace platform
