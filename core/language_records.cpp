/*
 * Builds the table of built-in languages from a folder of JSON files, where one bad value refuses
 * its whole file. Small readers check a value each and throw a Fault with the reason; readRecord
 * strings them together, and the two parse functions turn the throw into an empty result and an
 * error text. load drives this file by file, notes each refusal in problems_ and goes on, then
 * sorts the kept records by frame. Lookups hand out pointers into the loaded tables, so loading
 * has to come before them.
 */
#include "core/language_records.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "core/app_config.h"
#include "engine/game.h"
#include "platform/bounded_read.h"

namespace core {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kRecordCap = 256 * 1024;
// Bounds the letters of a record and the number in an art reference alike, and three times this
// bounds the redrawn pictures.
constexpr int kMaxLetters = 64;
constexpr std::size_t kTextCap = 64;  // a name, a letter, a sound or a sprite name
// Also bounds the frame number, 0 to 15; as no two records may share a frame, the two limits
// agree.
constexpr std::size_t kMaxRecords = 16;
constexpr std::size_t kMaxTexts = 512;
constexpr std::size_t kLabelCap = 512;  // a label or a sentence the game draws
constexpr std::size_t kMaxDeviceLanguages = 64;
constexpr std::size_t kMaxPrompts = 8;  // prompts a letter says in its own way
constexpr std::size_t kMaxPictureNames = 64;

// Thrown by the readers below and caught in the parse functions, so it never leaves this file.
// readRecord catches it once on the way to add the letter's number.
struct Fault {
  std::string what;
};

// The object check comes first so that a list or a bare value gives the same reason as a missing
// key. The reference points into j and lives only as long as j does.
const json& need(const json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) throw Fault{std::string("no \"") + key + "\""};
  return j.at(key);
}

// An absent optional text comes back empty, and an optional one may also be present but empty; a
// required one may be neither. The cap counts bytes, not characters, so a Cyrillic letter in UTF-8
// uses two of the 64.
std::string text(const json& j, const char* key, bool required = true) {
  if (!j.contains(key)) {
    if (required) throw Fault{std::string("no \"") + key + "\""};
    return {};
  }
  const json& v = j.at(key);
  if (!v.is_string()) throw Fault{std::string("\"") + key + "\" is not a text"};
  auto s = v.get<std::string>();
  if (s.size() > kTextCap) throw Fault{std::string("\"") + key + "\" is longer than " + std::to_string(kTextCap)};
  if (required && s.empty()) throw Fault{std::string("\"") + key + "\" is empty"};
  return s;
}

// The fallback is returned without a range check, so a caller can pass a value outside lo to hi to
// tell an absent key from a present one, as readRecord does for the frame.
int integer(const json& j, const char* key, int fallback, int lo, int hi) {
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
    throw Fault{std::string("\"") + key + "\" is not a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi)};
  return v.get<int>();
}

double real(const json& v, const std::string& what, double lo, double hi) {
  if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi)
    throw Fault{what + " is not a number from " + std::to_string(lo) + " to " + std::to_string(hi)};
  return v.get<double>();
}

// An absent key reads as false; a switch that should default to true needs its own test for the
// key, as capitalArt has.
bool flag(const json& j, const char* key) {
  if (!j.contains(key)) return false;
  if (!j.at(key).is_boolean()) throw Fault{std::string("\"") + key + "\" is not true or false"};
  return j.at(key).get<bool>();
}

std::array<double, 2> pair(const json& v, const std::string& what, double lo, double hi) {
  if (!v.is_array() || v.size() != 2) throw Fault{what + " is not a pair of numbers"};
  return {real(v[0], what, lo, hi), real(v[1], what, lo, hi)};
}

// "en 5": art set and number.
ArtRef artRef(const json& v) {
  if (!v.is_string()) throw Fault{"art is not a text \"{set} {number}\""};
  const auto s = v.get<std::string>();
  const auto space = s.find(' ');
  ArtRef a;
  // The set is 1 to 8 characters before the first space. In "en 5" the space is at 2, so the set
  // is "en" and the number starts at 3.
  if (space == std::string::npos || space == 0 || space > 8) throw Fault{"art \"" + s + "\" is not \"{set} {number}\""};
  a.set = s.substr(0, space);
  for (char c : a.set)
    if (c < 'a' || c > 'z') throw Fault{"art \"" + s + "\" has a set that is not lower-case letters"};
  try {
    std::size_t used = 0;
    a.number = std::stoi(s.substr(space + 1), &used);
    // used must cover all that follows the space: for "en 5" it is 1 and 4 - 2 - 1 = 1, while "en
    // 5x" also gives 1 but needs 2. The empty Fault only jumps to the handler below, which gives
    // it and stoi's own exceptions one message.
    if (used != s.size() - space - 1 || a.number < 1 || a.number > kMaxLetters) throw Fault{};
  } catch (...) {
    throw Fault{"art \"" + s + "\" has no number from 1 to " + std::to_string(kMaxLetters)};
  }
  return a;
}

// Each key is optional by itself. An absent drop or scale stays unset, which differs from a value
// of 0, while an absent nudge stays at zero.
GuessQuirk guessQuirk(const json& l, const char* key) {
  GuessQuirk q;
  if (!l.contains(key)) return q;
  const json& g = l.at(key);
  if (!g.is_object()) throw Fault{std::string("\"") + key + "\" is not an object"};
  if (g.contains("drop")) q.drop = real(g.at("drop"), "drop", 0, 200);
  if (g.contains("scale")) q.scale = pair(g.at("scale"), "scale", 0.1, 2);
  if (g.contains("nudge")) q.nudge = pair(g.at("nudge"), "nudge", -200, 200);
  return q;
}

// An id of the game's own (a prompt, a key): lower-case letters, digits and "_".
bool isId(const std::string& s) {
  return !s.empty() && s.size() <= kTextCap && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// {prompt id: sound}: what a letter says in place of a prompt; both are ids, the sound's case aside.
std::map<std::string, std::string> prompts(const json& p) {
  if (!p.is_object() || p.size() > kMaxPrompts)
    throw Fault{"\"prompts\" is not an object of at most " + std::to_string(kMaxPrompts)};
  std::map<std::string, std::string> out;
  for (const auto& [id, sound] : p.items()) {
    // A sound that is not a text becomes an empty string here, which isId refuses, so the one test
    // below covers both a wrong type and wrong characters.
    std::string lower = sound.is_string() ? sound.get<std::string>() : std::string();
    // Only the copy used for the check is lowered; the stored sound keeps its own case. The cast
    // matters because tolower is undefined for negative char values, which UTF-8 bytes can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!isId(id) || !isId(lower)) throw Fault{"prompt \"" + id.substr(0, kTextCap) + "\" is not an id with a sound"};
    out[id] = sound.get<std::string>();
  }
  return out;
}

// A list of at most `most` texts of at most kTextCap bytes.
std::vector<std::string> texts(const json& j, const char* key, std::size_t most) {
  if (!j.contains(key)) return {};
  const json& v = j.at(key);
  if (!v.is_array() || v.size() > most)
    throw Fault{std::string("\"") + key + "\" is not a list of at most " + std::to_string(most)};
  std::vector<std::string> out;
  for (const json& t : v) {
    // Unlike an optional single text, an empty entry in a list is refused.
    if (!t.is_string() || t.get<std::string>().empty() || t.get<std::string>().size() > kTextCap)
      throw Fault{std::string("\"") + key + "\" holds something that is not a text of 1 to " +
                  std::to_string(kTextCap) + " bytes"};
    out.push_back(t.get<std::string>());
  }
  return out;
}

LetterRecord letterRecord(const json& l) {
  if (!l.is_object()) throw Fault{"is not an object"};
  LetterRecord r;
  r.upper = text(l, "upper"), r.lower = text(l, "lower"), r.sound = text(l, "sound", false);
  const json& art = need(l, "art");
  // A list gives the upper and the lower art in that order; a single text serves both cases.
  if (art.is_array()) {
    if (art.size() != 2) throw Fault{"art is not one \"{set} {number}\" or an upper and a lower one"};
    r.upperArt = artRef(art[0]), r.lowerArt = artRef(art[1]);
  } else {
    r.upperArt = r.lowerArt = artRef(art);
  }
  // Absent means true here, so the key is tested before flag, whose answer for an absent key is
  // false.
  r.capitalArt = !l.contains("capitalArt") || flag(l, "capitalArt");
  r.pictures = integer(l, "pictures", 3, 1, 3);
  r.startsNoWord = flag(l, "startsNoWord");
  r.noLock = flag(l, "noLock");
  if (l.contains("traceScale")) r.traceScale = real(l.at("traceScale"), "traceScale", 0.1, 2);
  r.narrowCard = flag(l, "narrowCard");
  r.longFoot = flag(l, "longFoot");
  r.guessUpper = guessQuirk(l, "guessUpper");
  r.guessLower = guessQuirk(l, "guessLower");
  if (l.contains("thirdStageShift")) r.thirdStageShift = pair(l.at("thirdStageShift"), "thirdStageShift", -100, 100);
  if (l.contains("thirdStageScale")) r.thirdStageScale = pair(l.at("thirdStageScale"), "thirdStageScale", 0.1, 2);
  if (l.contains("prompts")) r.prompts = prompts(l.at("prompts"));
  return r;
}

// JSON object keys are text, so the letter an exclusion list belongs to arrives as "12" and has to
// be read as a number. Trailing characters, a number outside 1 to size and stoi's exceptions all
// end in the same Fault.
int letterNumber(const std::string& key, int size) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(key, &used);
    if (used == key.size() && n >= 1 && n <= size) return n;
  } catch (...) {
  }
  throw Fault{"\"" + key + "\" is not a letter of the alphabet"};
}

void checkCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 3 ||
      !std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    throw Fault{"code \"" + code.substr(0, kTextCap) + "\" is not two or three lower-case letters"};
}

// Fills the caller's map as it goes, so a Fault can leave it partly filled; both parse functions
// drop their whole result then. Values may be empty, and they have the larger label cap.
void readTexts(const json& t, std::map<std::string, std::string>& texts) {
  if (!t.is_object() || t.size() > kMaxTexts)
    throw Fault{"\"texts\" is not an object of at most " + std::to_string(kMaxTexts)};
  for (const auto& [key, value] : t.items()) {
    if (key.size() > kTextCap || !value.is_string() || value.get<std::string>().size() > kLabelCap)
      throw Fault{"text \"" + key.substr(0, kTextCap) + "\" is not a text of at most " + std::to_string(kLabelCap) +
                  " bytes"};
    texts[key] = value.get<std::string>();
  }
}

// The order matters: the letters are read before olderStoreLetters, the exclusions and the redrawn
// pictures, because r.size() is the upper bound for those. Moved ahead of the letters, they would
// be checked against an alphabet of size 0.
void readRecord(const json& j, LanguageRecord& r) {
  if (!j.is_object()) throw Fault{"is not an object"};
  r.code = text(j, "code");
  checkCode(r.code);
  r.name = text(j, "name"), r.badge = text(j, "badge");
  // The fallback -1 lies outside the accepted range, so a negative result can only mean that the
  // key is absent.
  r.frame = integer(j, "frame", -1, 0, static_cast<int>(kMaxRecords) - 1);
  if (r.frame < 0) throw Fault{"no \"frame\""};
  r.deviceDefault = flag(j, "deviceDefault");
  r.keepsAccents = flag(j, "keepsAccents");
  r.holdHintShift = flag(j, "holdHintShift");
  r.picturesByNumber = flag(j, "picturesByNumber");
  r.borrowedPicturesLogged = text(j, "borrowedPicturesLogged", false);
  r.pictureSet = flag(j, "pictureSet");
  r.pictureNames = texts(j, "pictureNames", kMaxPictureNames);
  const json& letters = need(j, "letters");
  if (!letters.is_array() || letters.empty() || letters.size() > kMaxLetters)
    throw Fault{"\"letters\" is not a list of 1 to " + std::to_string(kMaxLetters) + " letters"};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    try {
      r.letters.push_back(letterRecord(letters[i]));
    } catch (const Fault& f) {
      // Puts the 1-based position in front of the reason: a third letter without its capital
      // reports: letter 3: no "upper".
      throw Fault{"letter " + std::to_string(i + 1) + ": " + f.what};
    }
  }
  r.olderStoreLetters = integer(j, "olderStoreLetters", 0, 0, r.size());
  if (j.contains("frames")) {
    const json& f = j.at("frames");
    if (!f.is_object()) throw Fault{"\"frames\" is not an object"};
    // The values follow the field order of FrameRecord. The last two stop at 30 because each is
    // the first frame of a pair, which makes 31 the highest frame used.
    r.frames = {integer(f, "exitWindow", 0, 0, 15), integer(f, "exitNo", 0, 0, 15), integer(f, "helpTip", 0, 0, 15),
                integer(f, "settings", 0, 0, 30), integer(f, "lock", 0, 0, 30)};
    // A switch shows a language in a pair of frames, on and off.
    for (const char* pair : {"settings", "lock"})
      if ((pair[0] == 's' ? r.frames.settings : r.frames.lock) % 2 != 0)
        throw Fault{std::string("\"") + pair + "\" is not the first frame of a pair (an even frame)"};
  }
  if (j.contains("exclusions")) {
    const json& e = j.at("exclusions");
    if (!e.is_object()) throw Fault{"\"exclusions\" is not an object"};
    for (const auto& [key, others] : e.items()) {
      if (!others.is_array() || others.size() > static_cast<std::size_t>(r.size()))
        throw Fault{"exclusions of " + key + " are not a list of letters"};
      // Two spellings of one number, such as "1" and "01", reach the same list and add to it.
      auto& list = r.exclusions[letterNumber(key, r.size())];
      // The element is wrapped in a one-key object so that integer can check it. The key is then
      // present whatever the element is, so the fallback 0 is never returned.
      for (const json& o : others) list.push_back(integer(json{{"letter", o}}, "letter", 0, 1, r.size()));
    }
  }
  if (j.contains("texts")) readTexts(j.at("texts"), r.texts);
  if (j.contains("redrawnPictures")) {
    const json& p = j.at("redrawnPictures");
    // Three slots for each of at most 64 letters give a limit of 192 cells.
    if (!p.is_array() || p.size() > 3u * kMaxLetters) throw Fault{"\"redrawnPictures\" is not a list"};
    for (const json& cell : p) {
      if (!cell.is_array() || cell.size() != 3 || !cell[2].is_string() || cell[2].get<std::string>().size() > kTextCap)
        throw Fault{"a redrawn picture is not [letter, slot, sprite]"};
      const int letter = integer(json{{"n", cell[0]}}, "n", 0, 1, r.size());
      const int slot = integer(json{{"n", cell[1]}}, "n", 0, 1, 3);
      // The cell [5, 2, "name"] stores name under letter 5, slot 2; a later cell for the same
      // letter and slot replaces it.
      r.redrawnPictures[{letter, slot}] = cell[2].get<std::string>();
    }
  }
}

}  // namespace

// Letters count from 1 and the vector from 0, so index 1 is letters[0] and index 0 gives nullptr.
// The pointer is good while the letters vector stays unchanged.
const LetterRecord* LanguageRecord::letter(int index) const {
  return index >= 1 && index <= size() ? &letters[index - 1] : nullptr;
}

// Goes letter by letter, and by prompt id within a letter; a sound that several letters share
// appears once for each.
std::vector<std::string> LanguageRecord::promptSounds() const {
  std::vector<std::string> out;
  for (const LetterRecord& l : letters)
    for (const auto& [id, sound] : l.prompts) out.push_back(sound);
  return out;
}

// The record is filled locally and returned only when complete, so a caller never sees half of
// one. The library's own exceptions become an error text too; error is untouched on success.
std::optional<LanguageRecord> parseLanguageRecord(const json& j, std::string& error) {
  LanguageRecord r;
  try {
    readRecord(j, r);
  } catch (const Fault& f) {
    error = f.what;
    return std::nullopt;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return r;
}

std::optional<DeviceTexts> parseDeviceTexts(const json& j, std::string& error) {
  DeviceTexts out;
  try {
    if (!j.is_object() || j.size() > kMaxDeviceLanguages)
      throw Fault{"not an object of at most " + std::to_string(kMaxDeviceLanguages) + " languages"};
    for (const auto& [code, texts] : j.items()) {
      // The code is checked before out[code] creates its entry, so only well-formed codes become
      // keys.
      checkCode(code);
      readTexts(texts, out[code]);
    }
  } catch (const Fault& f) {
    error = f.what;
    return std::nullopt;
  }
  return out;
}

void LanguageRecords::load(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code forms report a missing or unreadable folder through ec instead of throwing. If
  // listing fails midway, the files found so far are still read and the failure is noted.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (ec) problems_.push_back("languages: cannot list " + folder + ": " + ec.message());
  // Directory order is unspecified. Sorting the paths settles which of two clashing records wins:
  // with the same frame in es.json and ru.json, es is kept every time.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const std::string file = path.filename().string();
    auto refuse = [&](const std::string& why) {
      problems_.push_back("language record " + file + " refused: " + why);
    };
    // The device texts are not a record, so a full table does not keep them out.
    if (records_.size() >= kMaxRecords && file != kDeviceTextsFile) {
      refuse("more than " + std::to_string(kMaxRecords) + " languages");
      continue;
    }
    const auto bytes = platform::readRegularFile(path, kRecordCap);
    if (!bytes.bytes) {
      refuse(bytes.error);
      continue;
    }
    const auto j = platform::parseJson(*bytes.bytes, kLanguageRecordDepth);
    if (!j) {
      refuse("not JSON nested at most " + std::to_string(kLanguageRecordDepth) + " deep");
      continue;
    }
    std::string error;
    if (file == kDeviceTextsFile) {
      // A good file replaces the device texts of an earlier load entirely; a refused one leaves
      // them as they were.
      if (auto texts = parseDeviceTexts(*j, error)) deviceTexts_ = std::move(*texts);
      else refuse(error);
      continue;
    }
    auto record = parseLanguageRecord(*j, error);
    if (!record) {
      refuse(error);
      continue;
    }
    // A record with code "en" must be in en.json, so the file name in a problem line also tells
    // the language.
    if (file != record->code + ".json") {
      refuse("its code is \"" + record->code + "\"");
      continue;
    }
    // records_ also holds what earlier calls of load kept, so a second folder cannot replace a
    // language, only add one with a new code and a free frame.
    const bool taken = std::any_of(records_.begin(), records_.end(), [&](const LanguageRecord& o) {
      return o.code == record->code || o.frame == record->frame;
    });
    if (taken) {
      refuse("its code or frame is another language's");
      continue;
    }
    record->folder = folder;
    records_.push_back(std::move(*record));
  }
  std::stable_sort(records_.begin(), records_.end(),
                   [](const LanguageRecord& a, const LanguageRecord& b) { return a.frame < b.frame; });
}

// The pointer leads into records_, which a further load can grow and sort again; do not hold it
// across one.
const LanguageRecord* LanguageRecords::find(const std::string& code) const {
  for (const auto& r : records_)
    if (r.code == code) return &r;
  return nullptr;
}

// Falls back key by key: a language whose record lacks this key is still looked up in the device
// texts, and so is a code with no record.
const std::string* LanguageRecords::text(const std::string& code, const std::string& key) const {
  if (const LanguageRecord* r = find(code)) {
    if (auto it = r->texts.find(key); it != r->texts.end()) return &it->second;
  }
  if (auto language = deviceTexts_.find(code); language != deviceTexts_.end()) {
    if (auto it = language->second.find(key); it != language->second.end()) return &it->second;
  }
  return nullptr;
}

std::vector<std::string> LanguageRecords::codes() const {
  std::vector<std::string> out;
  for (const auto& r : records_) out.push_back(r.code);
  return out;
}

LanguageRecords::LanguageRecords(engine::Game& game) { load(languageFolder(game.service<AppConfig>().contentDir)); }

std::string languageFolder(const std::string& contentDir) {
  std::error_code ec;
  const fs::path folder = fs::path(contentDir) / "languages";
  // An empty contentDir is ruled out because the path would then be "languages" relative to the
  // working directory. With ec, a failed check counts as no folder and leads to the source tree
  // instead of throwing.
  if (!contentDir.empty() && fs::is_directory(folder, ec)) return folder.string();
  return (fs::path(ABC_SOURCE_DIR) / "assets" / "languages").string();
}

LanguageRecords& languageRecords(engine::Game& game) { return game.service<LanguageRecords>(); }

const LanguageRecord* languageRecord(engine::Game& game, const std::string& code) {
  return languageRecords(game).find(code);
}

}  // namespace core
