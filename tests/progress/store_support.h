// Helpers of the store and start-up tests: start-ups on a data directory, a recognisable progress
// and file access beside the game's storage.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "progress/progress_store.h"
#include "tests/support/test_game.h"

namespace store_test {

namespace fsys = std::filesystem;

// The store work of a start: load (or clear) everything, then the full save.
inline void startUp(engine::Game& game) {
  progress::loadStore(game);
  progress::saveSettings(game);
}

inline std::string readBytes(const fsys::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeBytes(const fsys::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies every file of one data directory into another, as the next start of the app finds it.
inline void copyFiles(const fsys::path& from, const fsys::path& to) {
  for (const auto& entry : fsys::directory_iterator(from))
    fsys::copy_file(entry.path(), to / entry.path().filename(), fsys::copy_options::overwrite_existing);
}

// The names of the 223 store files.
inline std::vector<std::string> storeFileNames() {
  std::vector<std::string> names = {progress::kConfigFileName};
  const core::LanguageRecords records = testing_support::builtInRecords();
  for (const core::LanguageRecord& r : records.all()) {
    names.push_back(progress::alphabetFileName(r.code));
    for (int n = 1; n <= r.size(); ++n) {
      names.push_back(progress::letterFileName(r.code, n));
      names.push_back(progress::medalFileName(r.code, n));
    }
  }
  return names;
}

// Progress no fresh alphabet has: letter 1 completed, letter 2 in progress with medals 1 and 3,
// letter 4 unlocked (untouched by the early-letter repair).
inline void markProgress(progress::GameProgress& p, const std::string& code) {
  auto* a = p.alphabet(code);
  (*a)[1].status = progress::LetterStatus::Completed;
  for (int j = 1; j <= progress::kMedalSlots; ++j) (*a)[1].medal[j] = 1;
  (*a)[2].status = progress::LetterStatus::InProgress;
  (*a)[2].medal[1] = (*a)[2].medal[3] = 1;
  (*a)[4].status = progress::LetterStatus::Unlocked;
}

inline bool hasMarkedProgress(const progress::GameProgress& p, const std::string& code) {
  const auto* one = p.letter(code, 1);
  const auto* two = p.letter(code, 2);
  const auto* four = p.letter(code, 4);
  return one && two && four && one->status == progress::LetterStatus::Completed && one->medalCount() == 10 &&
         two->status == progress::LetterStatus::InProgress && two->medal.at(1) == 1 && two->medal.at(3) == 1 &&
         two->medalCount() == 2 && four->status == progress::LetterStatus::Unlocked;
}

inline bool isFreshAlphabet(const progress::GameProgress& p, const std::string& code) {
  const auto* a = p.alphabet(code);
  const core::LanguageRecords records = testing_support::builtInRecords();
  const core::LanguageRecord* r = records.find(code);
  if (!a || !r || static_cast<int>(a->size()) != r->size()) return false;
  for (const auto& [n, letter] : *a) {
    const auto want = n == 1 ? progress::LetterStatus::JustUnlocked : progress::LetterStatus::Locked;
    if (letter.status != want || letter.medalCount() != 0 || letter.medal.size() != progress::kMedalSlots) return false;
  }
  return true;
}

// A store on disk with marked progress in every alphabet, a raised start counter and changed switches.
inline void writeMarkedStore(testing_support::TestGame& t) {
  startUp(t.game());
  auto& p = progress::gameProgress(t.game());
  for (const std::string& code : progress::storeAlphabets(t.game())) markProgress(p, code);
  p.set("sound", false);
  p.set("exit", 3);
  p.set("language", "ru");
  p.set("startCounter", 5);
  progress::saveSettings(t.game());
}

// The same, with every file's copy equal to the file, as after two saves of the same progress.
inline void writeMarkedStoreWithCopies(testing_support::TestGame& t) {
  writeMarkedStore(t);
  t.game().service<progress::ProgressStore>().forgetWritten();
  progress::saveSettings(t.game());
}

inline std::string copyOf(const std::string& name) { return name + progress::kCopySuffix; }

}  // namespace store_test
