/*
 * Answers what fills a letter's picture slot. The language record decides which slots exist; then
 * the downloaded pack in use answers if it shows that alphabet, and otherwise the record's
 * numbering rule or the content table does. A look-up that finds nothing gives an empty string, so
 * callers need no error path. The forms without a language code pass on the session's language.
 * The pair tests at the end read the record's exclusions instead.
 */
#include "content/pictures.h"

#include <algorithm>

#include "content/alphabet.h"
#include "content/content_tables.h"
#include "content/pack_words.h"
#include "core/language_records.h"
#include "core/session.h"

namespace content {

namespace {

bool cellExists(engine::Game& game, const std::string& code, int letter, int slot) {
  return slot >= 1 && slot <= getLetterPicturesNumber(game, code, letter);
}

// "spr_picture_en_" -> "English": the log line names the borrowed set by its language.
std::string describeSet(engine::Game& game, const std::string& prefix) {
  const std::string set = prefix.substr(std::string("spr_picture_").size(), 2);
  const core::LanguageRecord* r = core::languageRecord(game, set);
  return r ? r->name : set;
}

// A table line whose slot lies beyond the letter's number of pictures counts as absent, so the
// record, not the table, has the last say on which cells exist.
const WordLine* cell(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(game, code, letter, slot)) return nullptr;
  return game.service<ContentTables>().table(code).word(letter, slot);
}

}  // namespace

int getLetterPicturesNumber(engine::Game& game, const std::string& code, int letter) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  const core::LetterRecord* l = r ? r->letter(letter) : nullptr;
  return l ? l->pictures : 0;
}

int getLetterRandomPictureIndex(engine::Game& game, const std::string& code, int letter) {
  const int n = getLetterPicturesNumber(game, code, letter);
  // The bound of irandom is inclusive: with 3 pictures irandom(2) gives 0 to 2, so the slot is 1
  // to 3. A letter without pictures also gets 1, a slot the look-ups then answer with "".
  return n <= 1 ? 1 : 1 + game.irandom(n - 1);
}

std::string numberedPictureSprite(engine::Game& game, const std::string& code, int letter, int slot) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  if (!r || !r->picturesByNumber || !cellExists(game, code, letter, slot)) return {};
  // A redrawn cell keeps its letter and slot but has a sprite name of its own, so it must be
  // looked up before the name is built from the numbers.
  if (auto it = r->redrawnPictures.find({letter, slot}); it != r->redrawnPictures.end()) return it->second;
  return "spr_picture_" + code + "_" + std::to_string(letter) + "_" + std::to_string(slot);
}

std::string getPictureSprite(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(game, code, letter, slot)) return {};
  const auto& pack = packWords(game);
  // The pack comes before the numbering rule, or a pack shown over a numbered alphabet would get
  // the built-in pictures. The name is built from the pack's own code, not from the alphabet's.
  if (const WordLine* w = pack.word(code, letter, slot)) return packSpriteName(pack.code, w->sprite);
  const core::LanguageRecord* r = core::languageRecord(game, code);
  // Numbered pictures do not consult the content table, so they are found even when its line is
  // missing.
  if (r && r->picturesByNumber) return numberedPictureSprite(game, code, letter, slot);
  const WordLine* w = cell(game, code, letter, slot);
  if (!w) return {};
  // The test for an empty prefix is needed because every string starts with "", which would log
  // each picture as borrowed.
  if (r && !r->borrowedPicturesLogged.empty() && w->sprite.starts_with(r->borrowedPicturesLogged))
    game.log().line(code + " picture from the " + describeSet(game, r->borrowedPicturesLogged) + " set: letter " +
                    std::to_string(letter) + " slot " + std::to_string(slot) + " " + w->sprite);
  return w->sprite;
}

std::string getPictureSound(engine::Game& game, const std::string& code, int letter, int slot) {
  // An empty answer therefore means either no sound or a pack's word; packWordSound names the
  // voice file of the latter.
  if (packWords(game).word(code, letter, slot)) return {};  // a pack's word is streamed from its file
  const WordLine* w = cell(game, code, letter, slot);
  return w ? w->sound : std::string();
}

std::string pictureWord(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(game, code, letter, slot)) return {};
  if (const WordLine* pack = packWords(game).word(code, letter, slot)) return pack->word;
  const WordLine* w = cell(game, code, letter, slot);
  return w ? w->word : std::string();
}

std::string pictureStandsIn(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(game, code, letter, slot)) return {};
  // The pack's answer stands even when it is empty: falling back to the built-in text would
  // describe a different picture.
  if (const WordLine* pack = packWords(game).word(code, letter, slot)) return pack->standsIn;
  const WordLine* w = cell(game, code, letter, slot);
  return w ? w->standsIn : std::string();
}

int getLetterPicturesNumber(engine::Game& game, int letter) {
  return getLetterPicturesNumber(game, core::session(game).language, letter);
}

int getLetterRandomPictureIndex(engine::Game& game, int letter) {
  return getLetterRandomPictureIndex(game, core::session(game).language, letter);
}

std::string getPictureSprite(engine::Game& game, int letter, int slot) {
  return getPictureSprite(game, core::session(game).language, letter, slot);
}

std::string getPictureSound(engine::Game& game, int letter, int slot) {
  return getPictureSound(game, core::session(game).language, letter, slot);
}

std::string pictureWord(engine::Game& game, int letter, int slot) {
  return pictureWord(game, core::session(game).language, letter, slot);
}

bool isExcludedPair(engine::Game& game, const std::string& code, int current, int other, int alphabetSize) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  if (!r) return false;
  // Brings a lower-case number back to its letter: in an alphabet of 33, 62 becomes 29, while 5
  // stays 5. The exclusions are keyed by the plain index, so this must come before the search.
  // Only the list of `current` is read, so a pair excluded one way is not thereby excluded the
  // other way.
  if (current > alphabetSize) current -= alphabetSize;
  if (other > alphabetSize) other -= alphabetSize;
  auto it = r->exclusions.find(current);
  return it != r->exclusions.end() && std::find(it->second.begin(), it->second.end(), other) != it->second.end();
}

bool exclude_new_words(engine::Game& game, int current, int other, int alphabetSize) {
  if (!isExcludedPair(game, core::session(game).language, current, other, alphabetSize)) return false;
  // The numbers are logged as the caller gave them, since isExcludedPair folds its own copies.
  game.log().line("exclude_new_words: letter " + std::to_string(current) + " excludes " + std::to_string(other));
  return true;
}

}  // namespace content
