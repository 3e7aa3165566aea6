// Replacing a file so that a crash or a power loss leaves the old bytes or the new ones, never
// half, and so that no frame waits for the disk: the durable writer does it on a thread of its own.
#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// Writes bytes beside path, renames them into place and, with oldCopy, keeps the file that was
// there as oldCopy (by a hard link, so path never goes missing). Durable: the new file reaches
// the disk before the rename, the folder after it. False on failure, with why. The writer does
// the same for every job waiting at once: all the new files, one flush of their data, all the
// renames, one flush of each folder (a fresh store is hundreds of files, not hundreds of flushes).
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path* oldCopy,
                 bool durable, std::string& why);

class DurableWriter {
 public:
  struct Job {
    std::string name;  // as the caller knows the file
    std::filesystem::path path;
    std::string bytes;
    std::optional<std::filesystem::path> oldCopy;
  };
  struct Failure {
    std::string name, why;
  };

  DurableWriter();
  ~DurableWriter();  // finishes every job first

  void submit(Job job);
  // Returns once every job submitted so far is on the disk (or failed).
  void flush();
  // The jobs that failed since the last call; waits for none.
  std::vector<Failure> takeFailures();
  // What the jobs still to be done will make of path, so a read never waits for the disk yet sees
  // every write made before it: the bytes the last of them writes there, and whether one of them
  // keeps an old file there (its bytes are known only once it is done).
  struct Pending {
    std::optional<std::string> bytes;
    bool oldCopy = false;
  };
  Pending pending(const std::filesystem::path& path);
  // The file each job still to be done writes, and where it keeps the old one, in their order.
  std::vector<std::pair<std::filesystem::path, std::optional<std::filesystem::path>>> pendingFiles();

 private:
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  std::vector<Job> writing_;  // the jobs being written, in their order
  std::vector<Failure> failures_;
  bool touchedAfter(std::size_t index, const Job& job) const;
  void writeBatch();  // writes writing_, recording its failures
  bool busy_ = false, stop_ = false;
  std::thread thread_;
  void run();
};

}  // namespace platform
