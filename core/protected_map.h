// The protected map file: one flat map of text keys to booleans, integers or text, stored as a
// format tag, a CRC-32 of the body and a JSON body with sorted keys. A file whose tag, checksum or
// shape does not match reads as unreadable; nested maps are written by their owners as placeholders.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_progress.h"

namespace core {

using FlatMap = std::map<std::string, Setting>;

inline constexpr std::string_view kProtectedMapTag = "ABCMAP1";

std::uint32_t crc32(std::string_view bytes);

// The file's bytes for a map: the same map always gives the same bytes.
std::string encodeProtectedMap(const FlatMap& map);
// The map of a file's bytes, or nothing when they are not a whole, unchanged protected map.
// Values other than booleans, integers and text (placeholders of nested maps aside) are dropped.
std::optional<FlatMap> decodeProtectedMap(std::string_view bytes);

}  // namespace core
