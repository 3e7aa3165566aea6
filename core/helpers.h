// Small helpers every part of the game uses: scene change, one-line text files, lenient number
// parsing, debug log lines and vibration. Each takes the game first where it needs it.
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/game.h"

namespace core {

// Reads all of text as one finite decimal number as std::from_chars does (no '+', no spaces, no
// hex); out is left as it was otherwise.
bool readNumber(std::string_view text, double& out);

// The runtime's text form of a value: booleans "1"/"0", whole numbers as plain digits, other
// numbers in their shortest exact form, text as it stands.
inline std::string valueText(const std::string& v) { return v; }
inline std::string valueText(std::string_view v) { return std::string(v); }
inline std::string valueText(const char* v) { return v ? v : ""; }
inline std::string valueText(bool v) { return v ? "1" : "0"; }
std::string valueText(double v);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string valueText(T v) {
  return std::to_string(v);
}

// Requests a change to the scene; it happens after this frame's hooks.
void room_goter(engine::Game& game, const std::string& scene);

// The first line of a storage file, without its line end; "" when the file does not exist.
std::string read_file(engine::Game& game, const std::string& name);
// Replaces a storage file with the value's text form (true is "1"). A failure is logged; false then.
template <class V>
bool write_file(engine::Game& game, const std::string& name, const V& value);
bool writeTextFile(engine::Game& game, const std::string& name, const std::string& text);

// The number formed by the text's digits alone, every other character dropped ("-3" 3, "1.5" 15,
// "x2.3" 23); 0 without digits. Digits beyond what a double holds give infinity.
double f_real(std::string_view text);
inline double f_real(double value) { return value; }
// As f_real, but text without any digit is 0 before anything else is looked at.
double _real(std::string_view text);
inline double _real(double value) { return value; }

// True when the value equals any of the candidates.
template <class V, class... C>
bool equals_to_oneof(const V& value, const C&... candidates) {
  return ((value == candidates) || ...);
}

// The first session: the stored "startCounter" is 1.
bool fs(engine::Game& game);

// 0 below low, 1 above high, otherwise where the value lies between them.
double lecf(double low, double high, double value);

// Debug log lines (stderr, or the --log file).
void sd(engine::Game& game, const std::string& text);
template <class... V>
void dlog(engine::Game& game, const V&... values) {
  (sd(game, valueText(values)), ...);
}
// A debug note usable inside a condition: writes nothing and is always true.
inline bool wd(engine::Game&, const std::string&) { return true; }

// One vibration of 100 ms; callers check the stored "vibration" switch first.
void f_immersion_play_effect(engine::Game& game, int effect);
inline void f_immersion_stop(engine::Game&) {}

template <class V>
bool write_file(engine::Game& game, const std::string& name, const V& value) {
  return writeTextFile(game, name, valueText(value));
}

}  // namespace core
