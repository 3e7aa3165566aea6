#include "progress/progress_store.h"

#include "core/language_records.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>

#include "platform/bounded_read.h"
#include "progress/play_record.h"

namespace progress {

namespace {

enum class Kind { Bool, Int, Text };

// Top-level keys whose type is known; a stored value of another type reads as not set.
Kind keyKind(const std::string& key, bool& known) {
  static const std::map<std::string, Kind> kinds = [] {
    std::map<std::string, Kind> k;
    for (const char* b : {"sound", "vibration", "jolting", "rated"}) k[b] = Kind::Bool;
    for (const char* i : {"exit", "startCounter", "test_screen_tap", "test_solve_fail", "test_close_tap",
                          "test_back_tap", "en_last_letter", "es_last_letter", "ru_last_letter", "pt_last_letter"})
      k[i] = Kind::Int;
    for (const char* t : {"language", "downloadedLanguages", "availableLanguages"}) k[t] = Kind::Text;
    for (const char* lang : {"En", "Es", "Ru", "Pt"})
      for (const char* prefix : {"mainGameHelp", "otherGamesHelpReview", "otherGamesHelpPlay", "otherGamesHelpGuess"})
        k[std::string(prefix) + lang] = Kind::Bool;
    return k;
  }();
  auto it = kinds.find(key);
  known = it != kinds.end();
  return known ? it->second : Kind::Text;
}

bool fitsKind(const Setting& value, Kind kind) {
  switch (kind) {
    case Kind::Bool:
      return std::holds_alternative<bool>(value) || std::holds_alternative<int>(value);
    case Kind::Int:
      return std::holds_alternative<int>(value);
    case Kind::Text:
      return std::holds_alternative<std::string>(value);
  }
  return false;
}

// The help flags every load adds when missing (Portuguese's learn-and-trace flag included).
void forEachHelpFlag(bool withMainPt, const std::function<void(const std::string&)>& fn) {
  for (const char* lang : {"En", "Es", "Ru", "Pt"}) {
    if (withMainPt || std::string(lang) != "Pt") fn(std::string("mainGameHelp") + lang);
    for (const char* prefix : {"otherGamesHelpReview", "otherGamesHelpPlay", "otherGamesHelpGuess"})
      fn(std::string(prefix) + lang);
  }
}

const char* const kCounterKeys[] = {"test_screen_tap", "test_solve_fail", "test_close_tap", "test_back_tap",
                                    "en_last_letter",  "es_last_letter",  "ru_last_letter", "pt_last_letter"};

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool openButNotDone(LetterStatus s) {
  return s == LetterStatus::JustUnlocked || s == LetterStatus::Unlocked || s == LetterStatus::InProgress;
}

// Of letters 3, 2, 1 the highest open-but-not-completed one stays so; the ones below it count as completed.
void repairEarlyLetters(Alphabet& alphabet) {
  bool kept = false;
  for (int n = 3; n >= 1; --n) {
    auto it = alphabet.find(n);
    if (it == alphabet.end() || !openButNotDone(it->second.status)) continue;
    if (kept) it->second.status = LetterStatus::Completed;
    kept = true;
  }
}

LetterStatus statusOf(const FlatMap& record) {
  auto it = record.find("status");
  if (it != record.end())
    if (auto* v = std::get_if<int>(&it->second))
      if (*v >= 0 && *v <= 4) return static_cast<LetterStatus>(*v);
  return LetterStatus::Locked;
}

std::map<int, int> medalsOf(const FlatMap& file) {
  std::map<int, int> medal = LetterProgress::emptyMedals();
  for (int j = 1; j <= kMedalSlots; ++j) {
    auto it = file.find(std::to_string(j));
    if (it == file.end()) continue;
    if (auto* v = std::get_if<int>(&it->second)) medal[j] = (*v == 1) ? 1 : 0;
    else if (auto* b = std::get_if<bool>(&it->second)) medal[j] = *b ? 1 : 0;
  }
  return medal;
}

// The bodies of a letter file and a medal file, built directly (a save builds 218 of them);
// exactly what encodeBody gives for {"medal": 0, "status": s} and {"1": .., "10": .., "2": .., ...}.
std::string letterBody(const LetterProgress& letter) {
  return "{\"medal\":0,\"status\":" + std::to_string(static_cast<int>(letter.status)) + "}";
}

std::string medalBody(const LetterProgress& letter) {
  static const int order[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9};  // the slots sorted as text
  if (letter.medal.size() != kMedalSlots || letter.medal.begin()->first != 1 || letter.medal.rbegin()->first != 10) {
    FlatMap m;
    for (const auto& [slot, value] : letter.medal) m[std::to_string(slot)] = value;
    return encodeBody(m);
  }
  std::string body = "{";
  for (int slot : order) {
    if (body.size() > 1) body += ',';
    body += '"';
    body += std::to_string(slot);
    body += "\":";
    body += std::to_string(letter.medal.at(slot));
  }
  body += '}';
  return body;
}

}  // namespace

std::optional<FlatMap> ProgressStore::readMap(const std::string& name) {
  fault_.clear();
  const auto file = game_.storage().readFile(name, platform::kStoreFileCap);
  if (file.bytes)
    if (auto map = decodeProtectedMap(*file.bytes)) {
      written_[name] = std::string(*checkedBody(*file.bytes));
      return map;
    }
  // The file on disk is not what was written: the next save writes it (and its copy) anew.
  written_.erase(name);
  const bool missing = !file.bytes && file.error == platform::kMissing;
  const std::string why = missing ? "missing" : file.bytes ? "damaged" : file.error;
  const std::string copyName = name + kCopySuffix;
  const auto faultOf = [](const platform::FileRead& read, bool gone) {
    return gone ? Recovery::Fault::Missing : read.bytes ? Recovery::Fault::Damaged : Recovery::Fault::Unreadable;
  };
  // A missing file is read from its copy as a damaged one is: one lost file costs at most its last change.
  const auto copy = game_.storage().readFile(copyName, platform::kStoreFileCap);
  if (copy.bytes)
    if (auto map = decodeProtectedMap(*copy.bytes)) {
      game_.log().line("store: " + name + " is " + why + "; read from " + copyName);
      recoveries_.emplace_back(name, faultOf(file, missing), Recovery::Used::Copy);
      return map;
    }
  const bool copyMissing = !copy.bytes && copy.error == platform::kMissing;
  failedRead_ = Recovery(name, faultOf(file, missing), Recovery::Used::Copy);
  failedRead_.copyFault = faultOf(copy, copyMissing);
  if (missing && copyMissing) fault_ = name + " is missing";
  else if (missing) fault_ = name + " is missing, and its copy is damaged";
  else if (copyMissing) fault_ = name + " is " + why + ", and its copy is missing";
  else fault_ = name + " is " + why + ", and so is its copy";
  return std::nullopt;
}

void ProgressStore::noteReset(Recovery::Used used, const std::string& subject, int firstFreshLetter) {
  Recovery r = failedRead_;
  r.used = used;
  r.subject = subject;
  r.firstFreshLetter = firstFreshLetter;
  recoveries_.push_back(std::move(r));
}

void ProgressStore::beginBatch() {
  // A write the disk refused after it was taken: the next save writes that file again.
  for (const auto& failure : game_.storage().takeWriteFailures()) {
    std::string name = failure.name;
    if (name.ends_with(kCopySuffix)) name.resize(name.size() - std::string_view(kCopySuffix).size());
    written_.erase(name);
    tellUnwritable(failure.name, failure.why);
  }
  present_ = game_.storage().list("");
  if (!leftoversRemoved_) removeLeftovers();
  batch_ = true;
}

// A write killed halfway leaves its temporary file: the run's first save (the start's) removes them,
// from the listing it takes anyway, so the start lists the folder once.
void ProgressStore::removeLeftovers() {
  leftoversRemoved_ = true;
  std::erase_if(present_, [this](const std::string& name) {
    const bool leftover = name.ends_with(".tmp");
    if (leftover) game_.storage().remove(name);
    return leftover;
  });
}

bool ProgressStore::onDisk(const std::string& name) const {
  if (batch_) return std::binary_search(present_.begin(), present_.end(), name);
  return game_.storage().exists(name);
}

bool ProgressStore::writeBody(const std::string& name, const std::string& body) {
  auto known = written_.find(name);
  const bool intact = known != written_.end() && onDisk(name);
  const bool same = intact && known->second == body;
  const std::string copyName = name + kCopySuffix;
  const bool copied = onDisk(copyName);
  if (same && copied) return true;
  const std::string bytes = wrapBody(body);
  bool ok = true;
  if (same) {
    ok = store(copyName, bytes, false);  // a store from before copies gets them
  } else if (intact && copied) {
    ok = store(name, bytes, true);  // the good old file becomes the copy
  } else {
    // No good old file to keep: the new bytes are the copy too. The file first, so a kill
    // between the two leaves the file and the next save adds the copy.
    ok = store(name, bytes, false) && store(copyName, bytes, false);
  }
  if (!ok) {
    written_.erase(name);
    return false;
  }
  if (known != written_.end()) known->second = body;
  else written_.emplace(name, body);
  return true;
}

bool ProgressStore::store(const std::string& name, const std::string& bytes, bool keepOld) {
  errno = 0;
  auto& storage = game_.storage();
  if (keepOld ? storage.writeKeepingOld(name, name + kCopySuffix, bytes) : storage.write(name, bytes)) return true;
  const int error = errno;
  tellUnwritable(name, error ? std::strerror(error) : "the storage refused it");
  return false;
}

void ProgressStore::tellUnwritable(const std::string& name, const std::string& why) {
  // A file that cannot be written (a folder in its place, a full disk) is told once a run.
  if (std::find(unwritable_.begin(), unwritable_.end(), name) != unwritable_.end()) return;
  unwritable_.push_back(name);
  game_.log().error("store: cannot write " + name + ": " + why);
}

void installStore(engine::Game& game) {
  core::provideStoredSettings(game, [](engine::Game& g) -> core::StoredSettings& { return g.service<ProgressStore>(); });
}

GameProgress& gameProgress(engine::Game& game) { return game.service<ProgressStore>().gameProgress; }

std::string letterFileName(const std::string& code, int index) { return code + "_" + std::to_string(index) + ".bin"; }
std::string medalFileName(const std::string& code, int index) {
  return code + "_medals_" + std::to_string(index) + ".bin";
}
std::string alphabetFileName(const std::string& code) { return code + ".bin"; }

std::string firstRunLanguage(const core::LanguageRecords& records, const std::string& os) {
  const core::LanguageRecord* r = records.find(os);
  return r && r->deviceDefault ? os : std::string("en");
}

void clearMainSettings(engine::Game& game) {
  GameProgress fresh;
  fresh.set("sound", true);
  fresh.set("vibration", true);
  fresh.set("jolting", true);
  fresh.set("exit", 0);
  fresh.set("rated", false);
  fresh.set("startCounter", 1);
  fresh.set("language", firstRunLanguage(core::languageRecords(game), game.os().deviceLanguage()));
  forEachHelpFlag(false, [&](const std::string& key) { fresh.set(key, false); });
  for (const char* key : kCounterKeys) fresh.set(key, 0);
  gameProgress(game) = std::move(fresh);
}

int loadMainSettings(engine::Game& game) {
  auto& store = game.service<ProgressStore>();
  const auto fail = [&](const std::string& why) {
    game.log().line("store: " + why + "; the settings start fresh");
    return -1;
  };
  const auto failRead = [&]() {
    store.noteReset(Recovery::Used::FreshSettings, "");
    return fail(store.lastFault());
  };
  auto config = store.readMap(kConfigFileName);
  if (!config) return failRead();
  GameProgress loaded;
  for (auto& [key, value] : *config) {
    if (storeAlphabetSize(game, key) > 0) continue;  // an alphabet's placeholder
    bool known = false;
    const Kind kind = keyKind(key, known);
    if (known && !fitsKind(value, kind)) {
      game.log().line("store: " + std::string(kConfigFileName) + " holds a value of the wrong type under " + key);
      store.noteRecovery({kConfigFileName, Recovery::Fault::WrongType, Recovery::Used::NotSet, key});
      continue;
    }
    if (known && kind == Kind::Bool && std::holds_alternative<int>(value)) loaded.set(key, std::get<int>(value) != 0);
    else loaded.settings[key] = value;
  }
  for (const char* key : {"sound", "vibration", "language", "exit"})
    if (!loaded.has(key)) {
      store.noteRecovery({kConfigFileName, Recovery::Fault::LacksKey, Recovery::Used::FreshSettings, key});
      return fail(std::string(kConfigFileName) + " lacks \"" + key + "\"");
    }
  for (const std::string& code : storeAlphabets(game)) {
    if (!store.readMap(alphabetFileName(code))) return failRead();
    loaded.alphabets[code] = {};
  }
  forEachHelpFlag(true, [&](const std::string& key) {
    if (!loaded.has(key)) loaded.set(key, false);
  });
  for (const char* key : kCounterKeys)
    if (!loaded.has(key)) loaded.set(key, 0);
  for (const char* key : {"downloadedLanguages", "availableLanguages"})
    if (!loaded.has(key)) loaded.set(key, "");
  const std::string& language = loaded.getText("language");
  if (characters(language) < 2 || language.size() > platform::kNameCap) loaded.set("language", "en");
  const int starts = loaded.has("startCounter") ? loaded.getInt("startCounter") : 0;
  const bool atMost = starts == std::numeric_limits<int>::max();
  if (atMost) {
    game.log().line("store: startCounter is at its largest and stays there");
    store.noteRecovery({kConfigFileName, Recovery::Fault::AtLargest, Recovery::Used::Largest, "startCounter"});
  }
  loaded.set("startCounter", !loaded.has("startCounter") ? 1 : atMost ? starts : starts + 1);
  gameProgress(game) = std::move(loaded);
  return 0;
}

void clearProgressSettings(engine::Game& game, const std::string& code) {
  gameProgress(game).unread.erase(code);  // the fresh alphabet replaces what the files hold
  Alphabet fresh;
  const int n = storeAlphabetSize(game, code);
  for (int i = 1; i <= n; ++i) fresh[i].status = (i == 1) ? LetterStatus::JustUnlocked : LetterStatus::Locked;
  gameProgress(game).alphabets[code] = std::move(fresh);
}

int loadProgressSettings(engine::Game& game, const std::string& code) {
  auto& store = game.service<ProgressStore>();
  const int size = storeAlphabetSize(game, code);
  if (size == 0) return -1;
  const auto fail = [&]() {
    store.noteReset(Recovery::Used::FreshAlphabet, code);
    game.log().line("store: " + store.lastFault() + "; alphabet " + code + " starts fresh");
    return -1;
  };
  gameProgress(game).unread.erase(code);
  if (!store.readMap(alphabetFileName(code))) return fail();
  Alphabet& alphabet = gameProgress(game).alphabets[code];
  alphabet.clear();
  // An older store knew only the first letters of some alphabets (Russian: 8).
  const core::LanguageRecord* language = core::languageRecord(game, code);
  const int older = language ? language->olderStoreLetters : 0;
  for (int n = 1; n <= size; ++n) {
    auto record = store.readMap(letterFileName(code, n));
    if (!record) {
      if (older == 0 || n <= older) return fail();
      // The rest of the alphabet starts fresh.
      const int first = older + 1;
      store.noteReset(Recovery::Used::FreshLetters, code, first);
      game.log().line("store: " + store.lastFault() + "; " + code + " letters " + std::to_string(first) + " to " +
                      std::to_string(size) + " start fresh");
      if (startLettersFresh(game, code, first) == -1) return -1;
      break;
    }
    auto medals = store.readMap(medalFileName(code, n));
    if (!medals) return fail();
    LetterProgress& letter = alphabet[n];
    letter.status = statusOf(*record);
    letter.medal = medalsOf(*medals);
  }
  repairEarlyLetters(alphabet);
  if (older > 0 && older < size) {
    bool olderDone = true;
    for (int n = 1; n <= older; ++n) olderDone = olderDone && alphabet[n].status == LetterStatus::Completed;
    if (olderDone && alphabet[older + 1].status == LetterStatus::Locked)
      alphabet[older + 1].status = LetterStatus::JustUnlocked;
  }
  return 0;
}

int startLettersFresh(engine::Game& game, const std::string& code, int first) {
  auto& store = game.service<ProgressStore>();
  Alphabet* alphabet = gameProgress(game).alphabet(code);
  if (!alphabet) return -1;
  for (int n = first; n <= storeAlphabetSize(game, code); ++n) {
    LetterProgress& letter = (*alphabet)[n] = LetterProgress{};
    store.writeBody(letterFileName(code, n), letterBody(letter));
    store.writeBody(medalFileName(code, n), medalBody(letter));
  }
  return 0;
}

int updateProgressSettingsForRu(engine::Game& game) {
  const core::LanguageRecord* r = core::languageRecord(game, "ru");
  return r ? startLettersFresh(game, r->code, r->olderStoreLetters + 1) : -1;
}

void saveSettings(engine::Game& game) {
  auto& store = game.service<ProgressStore>();
  const GameProgress& progress = store.gameProgress;
  store.beginBatch();
  FlatMap config(progress.settings.begin(), progress.settings.end());
  for (const auto& [code, alphabet] : progress.alphabets) config[code] = 0;
  for (const auto& code : progress.unread) config[code] = 0;
  store.writeMap(kConfigFileName, config);
  for (const std::string& code : storeAlphabets(game)) {
    if (progress.isUnread(code)) continue;  // its files on disk are still what it holds
    const Alphabet* alphabet = progress.alphabet(code);
    if (!alphabet) continue;
    FlatMap entries;
    for (const auto& [n, letter] : *alphabet) entries[std::to_string(n)] = 0;
    store.writeMap(alphabetFileName(code), entries);
    for (int n = 1, size = storeAlphabetSize(game, code); n <= size; ++n) {
      auto it = alphabet->find(n);
      if (it == alphabet->end()) continue;
      store.writeBody(letterFileName(code, n), letterBody(it->second));
      store.writeBody(medalFileName(code, n), medalBody(it->second));
    }
  }
  store.endBatch();
  playRecord(game).noteLetters();
}

void loadStoreForStart(engine::Game& game) {
  game.service<ProgressStore>().forgetRecoveries();
  if (loadMainSettings(game) == -1) {
    // A fresh or damaged store: reading it all costs little and the start's save renews it whole.
    clearMainSettings(game);
    for (const std::string& code : storeAlphabets(game))
      if (loadProgressSettings(game, code) == -1) clearProgressSettings(game, code);
    return;
  }
  GameProgress& progress = gameProgress(game);
  progress.readAlphabet = [&game](const std::string& code) {
    if (loadProgressSettings(game, code) == -1) clearProgressSettings(game, code);
  };
  const std::string current = progress.getText("language");
  progress.unread.clear();
  for (const std::string& code : storeAlphabets(game))
    if (code != current) progress.unread.insert(code);
  // The current alphabet first, as the full load would read it.
  if (storeAlphabetSize(game, current) > 0) progress.readAlphabet(current);
}

void loadStore(engine::Game& game) {
  loadStoreForStart(game);
  gameProgress(game).readAll();
}

}  // namespace progress
