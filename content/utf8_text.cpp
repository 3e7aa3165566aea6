/*
 * Turns UTF-8 bytes into code points and back, and lowers letters or strips accents one code point
 * at a time; lowering a text runs decode, then the single-letter lower, then encode.
 */
#include "content/utf8_text.h"

namespace content::utf8 {

std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a character.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // For C3 A9 (é) extra is 1, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives E9.
    char32_t c = extra == 0 ? b : b & (0x7F >> (extra + 1));
    bool ok = extra >= 0 && i + extra < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + k]);
      ok = (cont >> 6) == 0x2;
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back(ok ? c : char32_t{0xFFFD});
    // After a bad sequence only one byte is skipped, so a good character right behind it is still
    // found.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string encode(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

char32_t lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1 capitals, not ×
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;             // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;             // Ѐ..Џ, Ё among them
  return c;
}

std::string lower(std::string_view text) {
  std::string out;
  // A malformed byte comes out as the three bytes of U+FFFD, so the result can be longer than the
  // text.
  for (char32_t c : decode(text)) out += encode(lower(c));
  return out;
}

char32_t withoutAccent(char32_t c) {
  // Only small letters are listed, so Á must go through lower first.
  switch (c) {
    case U'á':
    case U'à':
    case U'â':
    case U'ã':
    case U'ä':
      return U'a';
    case U'é':
    case U'è':
    case U'ê':
    case U'ë':
      return U'e';
    case U'í':
    case U'ì':
    case U'î':
    case U'ï':
      return U'i';
    case U'ó':
    case U'ò':
    case U'ô':
    case U'õ':
    case U'ö':
      return U'o';
    case U'ú':
    case U'ù':
    case U'û':
    case U'ü':
      return U'u';
    case U'ç':
      return U'c';
    default:
      return c;
  }
}

}  // namespace content::utf8
