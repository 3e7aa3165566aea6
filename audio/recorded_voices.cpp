/*
 * Ties each recordable sound name to its alphabet's code, and uses that map to find, save, delete
 * and serve recordings. A name outside the map has no code, and the functions that take a name
 * stop there before touching the storage. Saving and deleting refresh the name in the sound bank,
 * which then asks the function set by installRecordedVoices again. That function gives a loaded
 * sound, or -1 when there is no usable recording.
 */
#include "audio/recorded_voices.h"

#include <filesystem>
#include <map>

#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/language_records.h"
#include "platform/bounded_read.h"

namespace audio {

namespace {

constexpr const char* kExtension = ".ogg";

// The game's names, read once from its content tables.
struct GameNames {
  RecordableNames codeOf;
  explicit GameNames(engine::Game& game)
      : codeOf(recordableNames(core::languageRecords(game),
                               [&game](const std::string& code) -> const content::LanguageTable& {
                                 return game.service<content::ContentTables>().table(code);
                               })) {}
};

const RecordableNames& names(engine::Game& game) { return game.service<GameNames>().codeOf; }

}  // namespace

// Goes through the records in order, taking each one's letter sounds and then the word sounds of
// its table; empty sounds are skipped. A name met twice keeps the code written last, so if "en"
// and then "es" listed the same name, only the file under "es" would count as its recording.
RecordableNames recordableNames(const core::LanguageRecords& records,
                                const std::function<const content::LanguageTable&(const std::string& code)>& table) {
  RecordableNames out;
  for (const core::LanguageRecord& r : records.all()) {
    const std::string& code = r.code;
    for (const core::LetterRecord& letter : r.letters)
      if (!letter.sound.empty()) out[letter.sound] = code;
    for (const auto& word : table(code).words)
      if (!word.sound.empty()) out[word.sound] = code;
  }
  return out;
}

RecordableNames recordableNamesIn(const core::LanguageRecords& records, const std::string& tablesDir) {
  std::map<std::string, content::LanguageTable> tables;
  for (const std::string& code : records.codes()) {
    const auto text = platform::readRegularFile(std::filesystem::path(tablesDir) / (code + ".tsv"),
                                                platform::kContentTableCap);
    std::vector<std::string> problems;
    // A table that cannot be read is left out here. The lookup below then creates an empty one for
    // its code, so that alphabet still gives its letter names but no words.
    if (text.bytes) tables[code] = content::parseTable(*text.bytes, problems);
  }
  return recordableNames(records,
                         [&tables](const std::string& code) -> const content::LanguageTable& { return tables[code]; });
}

// For "voices/en/apple.ogg" the prefix "voices/" and the ending ".ogg" are cut off, leaving
// "en/apple", which splits into the code "en" and the name "apple". The name is returned only if
// the map ties "apple" to "en"; under "voices/es/" the same name gives "".
std::string recordedVoiceName(const RecordableNames& names, const std::string& path) {
  const std::string prefix = std::string(kVoicesFolder) + "/";
  const std::string ext = kExtension;
  // The length is tested first, so the prefix and the ending cannot overlap and at least one
  // character is left between them.
  if (path.size() <= prefix.size() + ext.size() || path.compare(0, prefix.size(), prefix) != 0 ||
      path.compare(path.size() - ext.size(), ext.size(), ext) != 0)
    return {};
  const std::string rest = path.substr(prefix.size(), path.size() - prefix.size() - ext.size());
  const auto slash = rest.find('/');
  if (slash == std::string::npos) return {};
  const std::string code = rest.substr(0, slash), name = rest.substr(slash + 1);
  // Compared whole against the known names, so no other path (.., slashes, other files) passes.
  const auto it = names.find(name);
  return it != names.end() && it->second == code ? name : std::string();
}

// The empty result doubles as the "may not be recorded" answer that the callers below test for.
std::string recordableCode(engine::Game& game, const std::string& name) {
  const auto& codes = names(game);
  const auto it = codes.find(name);
  return it == codes.end() ? std::string() : it->second;
}

std::string recordedVoiceFile(const std::string& code, const std::string& name) {
  return std::string(kVoicesFolder) + "/" + code + "/" + name + kExtension;
}

std::string recordedVoiceName(engine::Game& game, const std::string& path) { return recordedVoiceName(names(game), path); }

std::vector<std::string> recordedVoiceFiles(engine::Game& game) {
  std::vector<std::string> out;
  // The map is sorted by sound name, so the files come in the order of their names and not grouped
  // by alphabet.
  for (const auto& [name, code] : names(game))
    if (game.storage().exists(recordedVoiceFile(code, name))) out.push_back(recordedVoiceFile(code, name));
  return out;
}

bool hasRecordedVoice(engine::Game& game, const std::string& name) {
  const std::string code = recordableCode(game, name);
  return !code.empty() && game.storage().exists(recordedVoiceFile(code, name));
}

// Refuses an unknown name, an empty recording or one over the cap before anything is written;
// exactly 1,048,576 bytes still passes.
bool saveRecordedVoice(engine::Game& game, const std::string& name, const std::string& bytes) {
  const std::string code = recordableCode(game, name);
  if (code.empty() || bytes.empty() || bytes.size() > kMostVoiceBytes) return false;
  auto& storage = game.storage();
  prepareVoicesFolder(game, code);
  const bool ok = storage.write(recordedVoiceFile(code, name), bytes);
  // Done whether or not the write succeeded, so the bank looks again at what the storage really
  // holds.
  game.sounds().refresh(name);
  return ok;
}

void prepareVoicesFolder(engine::Game& game, const std::string& code) {
  // Making a folder waits for the writes under way, so it is done only when the folder is missing.
  auto& storage = game.storage();
  const std::string folder = std::string(kVoicesFolder) + "/" + code;
  if (code.empty() || storage.exists(folder)) return;
  // The parent folder comes first, since the alphabet's folder is made inside it.
  storage.makeDirectory(kVoicesFolder);
  storage.makeDirectory(folder);
}

// False means either that the name is not recordable or that the storage did not remove the file.
bool deleteRecordedVoice(engine::Game& game, const std::string& name) {
  const std::string code = recordableCode(game, name);
  if (code.empty()) return false;
  const bool ok = game.storage().remove(recordedVoiceFile(code, name));
  game.sounds().refresh(name);
  return ok;
}

void refreshRecordedVoices(engine::Game& game) {
  for (const auto& [name, code] : names(game)) game.sounds().refresh(name);
}

void installRecordedVoices(engine::Game& game) {
  // The function keeps a reference to the game, so it must not be called once the game is gone.
  game.sounds().setOverride([&game](const std::string& name) -> platform::SoundId {
    const std::string code = recordableCode(game, name);
    if (code.empty()) return -1;
    const std::string file = recordedVoiceFile(code, name);
    auto& storage = game.storage();
    // Having no recording is the usual case, so it returns without a log line; only a file that
    // exists but cannot be loaded is reported.
    if (!storage.exists(file)) return -1;
    // Read through the storage, which sees a recording whose write is still on its way to the disk.
    const auto bytes = storage.read(file, kMostVoiceBytes);
    // The full path is handed over with the bytes; when it cannot be resolved, the storage path
    // stands in for it.
    const auto full = storage.resolve(file);
    const platform::SoundId id = bytes ? game.audio().loadBytes(*bytes, full ? full->string() : file) : -1;
    if (id < 0) game.log().line("recorded voice " + file + " cannot be read; the baked voice plays");
    return id;
  });
}

}  // namespace audio
