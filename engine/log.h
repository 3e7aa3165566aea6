// Debug log lines for developers: plain text, no levels.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  ~Log();
  void toFile(const std::string& path);  // default is stderr
  void keepLines(bool keep) { keep_ = keep; }
  void quiet(bool q) { quiet_ = q; }
  void line(const std::string& text);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;

 private:
  std::FILE* file_ = nullptr;
  bool keep_ = false;
  bool quiet_ = false;
  std::vector<std::string> lines_;
};

}  // namespace engine
