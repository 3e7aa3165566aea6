/*
 * Derives the sprite set names and the lock check from one alphabet code, so a card's picture and
 * its open state belong to the same alphabet. The overloads that take the game look the code up
 * and pass it to those that take a string.
 */
#include "menu/carousel/carousel_letters.h"

#include "content/alphabet.h"
#include "core/session.h"
#include "progress/progress_store.h"

namespace menu {

std::string carouselAlphabet(engine::Game& game) {
  const std::string& code = core::session(game).language;
  return content::isBuiltIn(game, code) ? code : "en";
}

std::string colourLetterSet(engine::Game& game) { return colourLetterSet(carouselAlphabet(game)); }
std::string greyLetterSet(engine::Game& game) { return greyLetterSet(carouselAlphabet(game)); }
std::string colourLetterSet(const std::string& alphabet) { return "spr_new_letters_" + alphabet; }
std::string greyLetterSet(const std::string& alphabet) { return "spr_new_letters_gray_" + alphabet; }
std::string colourStripSet(engine::Game& game) { return colourStripSet(carouselAlphabet(game)); }
std::string greyStripSet(engine::Game& game) { return greyStripSet(carouselAlphabet(game)); }
std::string colourStripSet(const std::string& alphabet) { return "spr_strip_letters_" + alphabet; }
std::string greyStripSet(const std::string& alphabet) { return "spr_strip_letters_gray_" + alphabet; }

// Progress counts letters from 1, so k = 0 reads letter 1. With lck off progress isn't consulted;
// with it on, a letter without a record counts as closed.
bool letterOpen(engine::Game& game, int k) {
  if (!core::session(game).lck) return true;
  const auto* letter = progress::gameProgress(game).letter(carouselAlphabet(game), k + 1);
  return letter && letter->status != progress::LetterStatus::Locked;
}

}  // namespace menu
