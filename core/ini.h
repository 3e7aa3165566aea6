// Reading one value out of INI text: "[section]" lines, then "key=value" or "key: value" lines;
// ';' and '#' start comment lines, and " ;" starts a comment after a value.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The value of the last assignment of key in section, trimmed; nothing when there is none.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace core
