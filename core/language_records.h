// The record of each built-in language, read from assets/languages/{code}.json: its letters and their
// art, sounds and quirks, the frames its localised pictures take, the pairs its distractors avoid.
// Code asks the record; it never branches on a language code. The records are content each game reads
// for itself (bounded and checked); a record that fails a check is refused whole.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Game;
}

namespace core {

// Records nest at most this deep (record, letters, letter, quirk, pair); deeper JSON is refused.
inline constexpr int kLanguageRecordDepth = 6;

struct ArtRef {
  std::string set;  // "en", "es", "ru": the art set the letter's pictures come from
  int number = 0;
};

// Where a letter sits on a picture card of the guess game, where it differs from the common rule.
struct GuessQuirk {
  std::optional<double> drop;                  // how far the anchor drops below the top
  std::optional<std::array<double, 2>> scale;  // the smallest and largest scale
  std::array<double, 2> nudge{0, 0};
};

struct LetterRecord {
  std::string upper, lower, sound;
  ArtRef upperArt, lowerArt;
  bool capitalArt = true;    // false: both cases use the lower-case art
  int pictures = 3;          // picture slots of the letter
  bool startsNoWord = false; // no word starts with it: own prompts, words holding it inside
  bool noLock = false;       // never locked in the pick grid
  double traceScale = 1;     // the traced letter's scale on its tile
  bool narrowCard = false;   // its centred carousel strip grows less
  bool longFoot = false;     // its capital outline has a foot that sinks below the line
  GuessQuirk guessUpper, guessLower;
  std::array<double, 2> thirdStageShift{0, 0};
  std::optional<std::array<double, 2>> thirdStageScale;
  std::map<std::string, std::string> prompts;  // prompt id -> the sound said in its place for this letter
};

// Frames a language takes in the localised pictures that do not follow the common frame order.
struct FrameRecord {
  int exitWindow = 0, exitNo = 0, helpTip = 0;
  int settings = 0, lock = 0;  // the first of the settings switches' pair of frames (even)
};

struct LanguageRecord {
  std::string code, name, badge;
  int frame = 0;               // its frame in the localised pictures; also get_lng_numb
  bool deviceDefault = false;  // a device speaking it starts the game in it
  int olderStoreLetters = 0;   // an older store held only this many of its letters (0: all)
  bool keepsAccents = false;   // an accent on a word's first letter makes another letter
  bool holdHintShift = false;  // the parents' button's hold hint sits further right
  bool picturesByNumber = false;  // pictures are spr_picture_{code}_{letter}_{slot} but the redrawn
  std::map<std::pair<int, int>, std::string> redrawnPictures;
  std::string borrowedPicturesLogged;  // a picture whose name starts so is logged when looked up
  bool pictureSet = false;             // its own pictures are spr_picture_{code}_{n}_{variant}
  std::vector<std::string> pictureNames;  // its pictures named outside that rule
  FrameRecord frames;
  std::map<int, std::vector<int>> exclusions;  // letter -> letters whose pictures it never offers
  std::map<std::string, std::string> texts;    // every label the game draws, by key
  std::vector<LetterRecord> letters;
  std::string folder;  // where the record was read from

  int size() const { return static_cast<int>(letters.size()); }
  // Every sound its letters say in place of a prompt.
  std::vector<std::string> promptSounds() const;
  const LetterRecord* letter(int index) const;  // 1-based; nullptr outside the alphabet
};

// A record from its JSON; nothing, with the reason in error, when anything in it is wrong.
std::optional<LanguageRecord> parseLanguageRecord(const nlohmann::json& j, std::string& error);

// Texts in languages a device may speak or a pack may bring that have no record (the age gate's, the
// loading word): {code: {key: text}} in the file of this name beside the records, bounded like a
// record's texts and refused whole when anything in it is wrong.
inline constexpr const char* kDeviceTextsFile = "device_texts.json";
using DeviceTexts = std::map<std::string, std::map<std::string, std::string>>;
std::optional<DeviceTexts> parseDeviceTexts(const nlohmann::json& j, std::string& error);

class LanguageRecords {
 public:
  LanguageRecords() = default;
  // A game's records: those of languageFolder(its content folder).
  explicit LanguageRecords(engine::Game& game);
  // Reads every {code}.json of a folder, and its device texts. A record that is bad, too large or a
  // second one of a code is refused whole, with the reason in problems(); the others are kept.
  void load(const std::string& folder);
  const LanguageRecord* find(const std::string& code) const;
  // In frame order.
  const std::vector<LanguageRecord>& all() const { return records_; }
  std::vector<std::string> codes() const;
  // A text by key in a language: its record's, else the device texts'; nullptr when neither has it.
  const std::string* text(const std::string& code, const std::string& key) const;
  // Every record refused so far, each line naming its file; the content tables log them.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<LanguageRecord> records_;
  DeviceTexts deviceTexts_;
  std::vector<std::string> problems_;
};

// The folder a game reads its records from: {contentDir}/languages where the content holds them (an
// installed game), else the source tree's assets/languages.
std::string languageFolder(const std::string& contentDir);
// The records of the built-in languages a game speaks, its own (a service), read on first use from the
// folder of its content (AppConfig).
LanguageRecords& languageRecords(engine::Game& game);
// The record of a code, or nullptr for a language that is not built in.
const LanguageRecord* languageRecord(engine::Game& game, const std::string& code);

}  // namespace core
