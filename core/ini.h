// INI text: "[section]" lines, then "key=value" or "key: value" lines; ';' and '#' start comment
// lines, and " ;" starts a comment after a value. Keys and values are trimmed.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Called for each assignment with its section, key and value; returns 0 to mark the line bad.
using IniHandler = int (*)(void* user, const char* section, const char* key, const char* value);

// Calls handler for every assignment in order; returns 0, or the number of the first bad line (a
// line that is neither a section, an assignment nor a comment, or one the handler refused).
int parseIni(std::string_view text, IniHandler handler, void* user);

// The value of the last assignment of key in section; nothing when there is none.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace core
