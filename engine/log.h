// Debug log lines for developers: plain text, no levels. They go nowhere until a file or stderr
// is named, so a normal run prints nothing but its errors, which always reach stderr.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  ~Log();
  void toFile(const std::string& path);  // appends; by default the lines are written nowhere
  void toStderr() { stderr_ = true; }
  void keepLines(bool keep) { keep_ = keep; }
  void quiet(bool q) { quiet_ = q; }
  void line(const std::string& text);
  // A fault the player's grown-up should see (progress not written): a log line that also goes to
  // stderr, whatever the log is set to.
  void error(const std::string& text);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;

 private:
  std::FILE* file_ = nullptr;
  bool keep_ = false;
  bool quiet_ = false;
  bool stderr_ = false;
  std::vector<std::string> lines_;
};

}  // namespace engine
