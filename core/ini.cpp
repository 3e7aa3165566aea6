/*
 * Reads INI text line by line and hands each assignment to a handler, keeping the current section
 * as it goes. A bad line does not stop the reading; only the number of the first one is kept for
 * the return value. iniValue is a parseIni run whose handler notes the matches.
 */
#include "core/ini.h"

namespace core {

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A value ends where a ';' follows white space.
std::string_view withoutComment(std::string_view value) {
  // Starts at 1 because a ';' needs white space before it: "b;c ; note" is cut to "b;c ".
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t')) return value.substr(0, i);
  return value;
}

}  // namespace

int parseIni(std::string_view text, IniHandler handler, void* user) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string section;
  int number = 0, firstBad = 0;
  while (!text.empty()) {
    ++number;
    const auto eol = text.find('\n');
    const std::string_view line = trim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    bool ok = true;
    if (line[0] == '[') {
      const auto close = line.find(']');
      // A '[' without its ']' leaves the earlier section in force.
      ok = close != std::string_view::npos;
      if (ok) section = std::string(trim(line.substr(1, close - 1)));
    } else if (const auto sep = withoutComment(line).find_first_of("=:"); sep != std::string_view::npos) {
      // The separator was looked for ahead of any comment, so "word ; a=b" is a bad line and not a
      // key.
      const std::string key(trim(line.substr(0, sep)));
      const std::string value(trim(withoutComment(line.substr(sep + 1))));
      ok = handler(user, section.c_str(), key.c_str(), value.c_str()) != 0;
    } else {
      ok = false;
    }
    if (!ok && firstBad == 0) firstBad = number;
  }
  return firstBad;
}

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key) {
  struct Query {
    std::string_view section, key;
    std::optional<std::string> found;
  } q{section, key, {}};
  parseIni(text, [](void* user, const char* s, const char* k, const char* v) {
    auto& query = *static_cast<Query*>(user);
    // Each further match overwrites the one before, which is why the final assignment wins.
    if (query.section == s && query.key == k) query.found = v;
    return 1;
  }, &q);
  return q.found;
}

}  // namespace core
