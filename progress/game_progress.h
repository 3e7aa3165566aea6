// The in-memory progress map, gameProgress: top-level settings and one alphabet map per built-in
// language, each letter a LetterProgress record with its status and ten medal slots.
// Readers treat a key that is not set (or holds a value of another type) as false, 0 or "".
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <variant>

#include "core/stored_settings.h"

namespace engine {
class Game;
}

namespace progress {

// The seam's value type: a top-level setting.
using core::Setting;

// Where a letter stands; the values are the stored integers.
enum class LetterStatus : int { Locked = 0, JustUnlocked = 1, Unlocked = 2, InProgress = 3, Completed = 4 };

inline constexpr int kMedalSlots = 10;

// The per-letter record: "status" and "medal" (slots 1..kMedalSlots, each 0 empty or 1 earned).
struct LetterProgress {
  LetterStatus status = LetterStatus::Locked;
  std::map<int, int> medal = emptyMedals();

  int medalCount() const;  // earned slots
  static std::map<int, int> emptyMedals();
  bool operator==(const LetterProgress&) const = default;
};

// Letters by their 1-based index.
using Alphabet = std::map<int, LetterProgress>;

struct GameProgress {
  std::map<std::string, Setting> settings;    // "sound", "language", "startCounter", ...
  std::map<std::string, Alphabet> alphabets;  // "en", "es", "ru", "pt" when present
  // Alphabets stored but not read yet (the start reads only the current one): alphabet() and
  // letter() read such an alphabet through readAlphabet the first time they are asked for it.
  std::set<std::string> unread;
  std::function<void(const std::string& code)> readAlphabet;

  bool has(const std::string& key) const { return settings.count(key) > 0; }
  bool getBool(const std::string& key) const;        // an integer counts as true when not 0
  int getInt(const std::string& key) const;          // a boolean gives 1 or 0
  std::string getText(const std::string& key) const;  // "" unless the value is text
  void set(const std::string& key, bool value) { settings[key] = value; }
  void set(const std::string& key, int value) { settings[key] = value; }
  void set(const std::string& key, std::string value) { settings[key] = std::move(value); }
  void set(const std::string& key, const char* value) { settings[key] = std::string(value); }
  void erase(const std::string& key) { settings.erase(key); }

  bool isUnread(const std::string& code) const { return unread.count(code) > 0; }
  // Reads every unread alphabet.
  void readAll();

  // Null when that alphabet (or letter) is not in the map.
  Alphabet* alphabet(const std::string& code);
  const Alphabet* alphabet(const std::string& code) const;
  LetterProgress* letter(const std::string& code, int index);
  const LetterProgress* letter(const std::string& code, int index) const;
};

// The built-in alphabets (one per language record) in the order the store reads and writes them.
std::vector<std::string> storeAlphabets(engine::Game& game);
// Letters of a built-in alphabet: en 26, es 27, ru 33, pt 23, as its record says; 0 for any other code.
int storeAlphabetSize(engine::Game& game, const std::string& code);

}  // namespace progress
