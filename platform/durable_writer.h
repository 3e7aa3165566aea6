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
#include <vector>

namespace platform {

// Writes bytes beside path, renames them into place and, with oldCopy, keeps the file that was
// there as oldCopy (by a hard link, so path never goes missing). Durable: the new file reaches
// the disk before the rename, the folder after it. False on failure, with why.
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
  // The bytes path will hold once the jobs submitted so far are done; nothing when no job writes it.
  // So a read never waits for the disk, yet sees every write made before it.
  std::optional<std::string> pendingBytes(const std::filesystem::path& path);
  // Every path a job still to be done will write (the file, and a kept old file).
  std::vector<std::filesystem::path> pendingPaths();

 private:
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  std::optional<Job> current_;  // the job being written
  std::vector<Failure> failures_;
  bool busy_ = false, stop_ = false;
  std::thread thread_;
  void run();
};

}  // namespace platform
