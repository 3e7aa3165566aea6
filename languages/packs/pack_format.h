// What a language pack on the content server may hold, as the game reads it: plain file names,
// a bounded list and bounded files. Anything beyond these limits is refused, never stored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bounded_read.h"

namespace languages {

// A pack's file is at most 2 MiB (a spoken prompt is some 20 KiB).
inline constexpr std::int64_t kMaxPackFileBytes = 2 * 1024 * 1024;
// A list reply names at most this many languages and this many files (more are refused, not cut,
// so a pack is never fetched in part).
inline constexpr std::size_t kMaxListedLanguages = 64;
inline constexpr std::size_t kMaxPackFiles = platform::kListCap;
// A list reply longer than this is not read (the transfer itself stops there too).
inline constexpr std::size_t kMaxListReplyBytes = platform::kSettingsCap;
// Nesting of a list reply: an array of arrays of plain values.
inline constexpr int kMaxListReplyDepth = 2;
// Language codes and file names: letters, digits, '_', '-' and '.', never leading with '.', so a
// name is always one plain part of a path inside its language's folder.
inline constexpr std::size_t kMaxPackNameLength = platform::kNameCap;

bool safePathPart(const std::string& name);

}  // namespace languages
