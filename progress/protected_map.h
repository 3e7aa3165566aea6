// The protected map file: one flat map of text keys to booleans, integers or text, stored as a
// format tag, a CRC-32 of the body and a JSON body with sorted keys. A file whose tag, checksum or
// shape does not match reads as unreadable; nested maps are written by their owners as placeholders.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/stored_settings.h"

namespace progress {

// The seam's map type, the store's file contents.
using core::FlatMap;

inline constexpr std::string_view kProtectedMapTag = "ABCMAP1";

std::uint32_t crc32(std::string_view bytes);

// The JSON body of a map: sorted keys, no spaces; the same map always gives the same body.
std::string encodeBody(const FlatMap& map);
// The whole file for a body: tag, checksum, body.
std::string wrapBody(std::string_view body);
inline std::string encodeProtectedMap(const FlatMap& map) { return wrapBody(encodeBody(map)); }
// The body of a file's bytes, or nothing when the tag or the checksum does not match.
std::optional<std::string_view> checkedBody(std::string_view bytes);
// The map of a file's bytes, or nothing when they are not a whole, unchanged protected map of one
// JSON object. Values other than booleans, integers and text (nested placeholders aside) are dropped.
std::optional<FlatMap> decodeProtectedMap(std::string_view bytes);

}  // namespace progress
