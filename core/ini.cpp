#include "core/ini.h"

namespace core {

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key) {
  std::optional<std::string> found;
  std::string_view current;
  while (!text.empty()) {
    const auto eol = text.find('\n');
    std::string_view line = trim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      const auto close = line.find(']');
      if (close != std::string_view::npos) current = trim(line.substr(1, close - 1));
      continue;
    }
    const auto sep = line.find_first_of("=:");
    if (sep == std::string_view::npos || current != section || trim(line.substr(0, sep)) != key) continue;
    std::string_view value = line.substr(sep + 1);
    for (std::size_t i = 1; i < value.size(); ++i)
      if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t')) {
        value = value.substr(0, i);
        break;
      }
    found = std::string(trim(value));
  }
  return found;
}

}  // namespace core
