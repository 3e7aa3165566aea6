// Reading what comes from outside (files, the network, stored text) within limits, so no input can
// exhaust the stack, memory or time: files are read only when regular and only up to a cap, JSON
// only up to a nesting depth. Every reader of outside input goes through here.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Caps per kind of input, in bytes.
inline constexpr std::size_t kStoreFileCap = 256 * 1024;    // one file of the app's storage
inline constexpr std::size_t kSettingsCap = 64 * 1024;      // remote settings, lists from a server
inline constexpr std::size_t kScriptCap = 4 * 1024 * 1024;  // a scripted-input file
inline constexpr std::size_t kContentTableCap = 1024 * 1024;  // one language's content table
inline constexpr std::size_t kStrokeFileCap = 1024 * 1024;    // one stroke file
inline constexpr std::size_t kVoiceFileCap = 8 * 1024 * 1024;
// Lists and names from outside: longer lists are cut, longer names are refused.
inline constexpr std::size_t kListCap = 256;      // languages or files in a server's list
inline constexpr std::size_t kNameCap = 64;       // a language code or a file name
// Deeper JSON than any of the game's own formats (they nest at most three deep) is refused whole.
inline constexpr int kJsonDepth = 32;

inline constexpr const char* kMissing = "missing";

struct FileRead {
  std::optional<std::string> bytes;  // the whole file; nothing when refused
  std::string error;                 // why not: "missing", "not a regular file", "larger than N bytes", ...
};

// The bytes of a regular file (a symlink to one counts) of at most maxBytes. A device, a FIFO or a
// folder is refused without blocking; so is a larger file, without reading it whole.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// The JSON of a text nested at most maxDepth deep, or nothing when it is not JSON or nests deeper.
std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth = kJsonDepth);

}  // namespace platform
