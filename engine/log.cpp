/*
 * Text goes to memory when keep_ is set and, unless quiet_, to the open file or else stderr_'s
 * stream; contains() searches only the kept lines.
 */
#include "engine/log.h"

namespace engine {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::toFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
}

void Log::line(const std::string& text) {
  if (keep_) lines_.push_back(text);
  if (quiet_ || (!file_ && !stderr_)) return;
  std::FILE* out = file_ ? file_ : stderr;
  std::fputs(text.c_str(), out);
  std::fputc('\n', out);
  if (file_) std::fflush(file_);
}

void Log::error(const std::string& text) {
  line(text);
  // With no file and stderr_ set, line() has already printed there, so a second copy is skipped.
  if (!quiet_ && (file_ || !stderr_)) std::fprintf(stderr, "abecedary: %s\n", text.c_str());
}

bool Log::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
