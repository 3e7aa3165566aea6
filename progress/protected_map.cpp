/*
 * Turns a flat map into the bytes of a protected file and back. Writing runs encodeBody and then
 * wrapBody, which sets the tag and checksum in front of the JSON. Reading runs the other way:
 * checkedBody compares tag and checksum first, and decodeProtectedMap parses only a body that
 * passed. The functions share no state but the CRC table, which is built once, on the first call
 * of crc32.
 */
#include "progress/protected_map.h"

#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/bounded_read.h"

namespace progress {

namespace {

std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Reflected CRC-32, lowest bit first. Entry 128 shows it: seven shifts bring 128 down to 1,
    // and the eighth, finding that bit set, leaves 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Plain printable ASCII is copied as it stands (every key of the store is); anything else goes
// through the JSON library, which escapes it and mends broken UTF-8.
void appendJsonString(std::string& out, const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
      out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
    }
  out += '"';
  out += text;
  out += '"';
}

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  static const auto table = makeCrcTable();
  // Starting from all ones makes leading zero bytes count; the closing flip makes empty input give
  // 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string encodeBody(const FlatMap& map) {
  std::string body = "{";
  bool first = true;
  for (const auto& [key, value] : map) {
    if (!first) body += ',';
    first = false;
    appendJsonString(body, key);
    body += ':';
    if (auto* b = std::get_if<bool>(&value)) body += *b ? "true" : "false";
    else if (auto* i = std::get_if<int>(&value)) body += std::to_string(*i);
    else appendJsonString(body, std::get<std::string>(value));
  }
  body += '}';
  return body;
}

std::string wrapBody(std::string_view body) {
  std::string out;
  out.reserve(kProtectedMapTag.size() + 10 + body.size());
  out += kProtectedMapTag;
  out += ' ';
  const std::uint32_t c = crc32(body);
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  out += '\n';
  out += body;
  return out;
}

std::optional<std::string_view> checkedBody(std::string_view bytes) {
  // With the seven-character tag this is 17, so the shortest file accepted has 19 bytes, its body
  // being "{}".
  const std::size_t head = kProtectedMapTag.size() + 1 + 8 + 1;
  if (bytes.size() < head + 2 || bytes.substr(0, kProtectedMapTag.size()) != kProtectedMapTag) return std::nullopt;
  if (bytes[kProtectedMapTag.size()] != ' ' || bytes[head - 1] != '\n') return std::nullopt;
  std::uint32_t stored = 0;
  const char* digits = bytes.data() + kProtectedMapTag.size() + 1;
  auto [end, ec] = std::from_chars(digits, digits + 8, stored, 16);
  // from_chars stops without an error at the first character that is no hex digit, so the end must
  // be checked too.
  if (ec != std::errc() || end != digits + 8) return std::nullopt;
  const std::string_view body = bytes.substr(head);
  if (crc32(body) != stored) return std::nullopt;
  return body;
}

std::optional<FlatMap> decodeProtectedMap(std::string_view bytes) {
  const auto body = checkedBody(bytes);
  if (!body) return std::nullopt;
  // The map is flat: a value nested deeper is damage, refused before it is built.
  const auto json = platform::parseJson(*body, 2);
  if (!json || !json->is_object()) return std::nullopt;
  FlatMap map;
  for (const auto& [key, value] : json->items()) {
    if (value.is_boolean()) {
      map[key] = value.get<bool>();
    } else if (value.is_number_unsigned()) {
      // The JSON library counts unsigned numbers as integers too, so this branch has to come
      // first. 2147483648 is over the int limit: its key is left out and the rest of the map still
      // reads.
      const auto v = value.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) map[key] = static_cast<int>(v);
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) map[key] = static_cast<int>(v);
    } else if (value.is_string()) {
      map[key] = value.get<std::string>();
    }
  }
  return map;
}

}  // namespace progress
