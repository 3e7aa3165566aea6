#include "platform/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead out;
  // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    out.error = errno == ENOENT ? kMissing : std::strerror(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    out.error = "not a regular file";
    ::close(fd);
    return out;
  }
  if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    out.error = "larger than " + std::to_string(maxBytes) + " bytes";
    ::close(fd);
    return out;
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      // The file may have grown since fstat: read on, but never past the cap.
      if (bytes.size() > maxBytes) break;
      bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = std::strerror(errno);
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) {
    out.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  bytes.resize(got);
  out.bytes = std::move(bytes);
  return out;
}

std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth) {
  bool tooDeep = false;
  // The parser reports each opened object or array with its depth; refusing there stops it
  // before the nesting reaches the stack, and the whole text is refused.
  const nlohmann::json::parser_callback_t limit = [&](int depth, nlohmann::json::parse_event_t event,
                                                      nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maxDepth)
      tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), limit, false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return json;
}

}  // namespace platform
