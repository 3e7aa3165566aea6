// The project's content server as a parent starts it: scripts/serve (nginx) on a free loopback
// port, stopped when this goes. Empty url() when it could not start (no nginx, no baked tree).
#pragma once
#include <string>
#include <sys/types.h>

namespace testing_support {

class ServeScript {
 public:
  ServeScript();
  ~ServeScript();
  ServeScript(const ServeScript&) = delete;
  ServeScript& operator=(const ServeScript&) = delete;

  // The --server address the script printed; "" when it did not start.
  const std::string& url() const { return url_; }
  // The script's message when it did not start.
  const std::string& problem() const { return problem_; }

 private:
  pid_t pid_ = -1;
  std::string url_, problem_;
};

}  // namespace testing_support
