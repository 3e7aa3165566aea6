// Just enough UTF-8 for the alphabets the game carries: code points, lower case and the base letter
// of an accented Latin vowel.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace content::utf8 {

// The code points of a text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decode(std::string_view text);
std::string encode(char32_t c);
// Lower case for ASCII, Latin-1 and Cyrillic letters; any other code point as it is.
char32_t lower(char32_t c);
std::string lower(std::string_view text);
// The unaccented vowel of á, à, â, ã, ä, é, ... (and ç to c); ñ and every other letter as they are.
char32_t withoutAccent(char32_t c);

}  // namespace content::utf8
