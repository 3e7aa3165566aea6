// Generated letter sprites for the catalogue: the single letters "spr_letter_{set}_{n}_{case}_{kind}"
// and the per-language sets with one frame per letter: "spr_letters_{code}" (stage one, review room),
// "spr_new_letters_{code}" and "spr_new_letters_gray_{code}" (carousel cards, open and locked),
// "spr_strip_letters_{code}" and "spr_strip_letters_gray_{code}" (the same, small, for its strip),
// "spr_trace_selector_{code}" (pick grid tiles) and "spr_trace_lock_{code}" (their locks).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/catalogue.h"

namespace art {

// Where the letters come from (the alphabet catalogue), so the art knows no alphabet of its own.
struct LetterSource {
  std::vector<std::string> codes;                                                              // the built-in alphabets
  std::function<int(const std::string& code)> size;                                            // letters of an alphabet
  std::function<std::string(const std::string& code, int index, bool upper)> text;             // "" for none
  std::function<std::string(const std::string& code, int index, bool upper, int kind)> asset;  // art name
};

// Adds the generator of letter sprites to the catalogue. A set named after a code that is not a
// built-in alphabet (a downloaded language) shows the letters of the first built-in one.
void addLetterArt(Catalogue& catalogue, LetterSource source);

}  // namespace art
