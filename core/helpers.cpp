/*
 * Converts numbers to text and back, reads and writes small text files in the game's storage, and
 * passes scene, log and vibration requests on to the engine. The two conversions choose their
 * route at compile time: to_chars and from_chars where the library has them, snprintf and strtod
 * otherwise. Nothing here keeps state of its own; functions that need some reach it through the
 * game.
 */
#include "core/helpers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/stored_settings.h"

namespace core {

std::string valueText(double v) {
  // Whole numbers go through long long to stay plain digits, so 3.0 gives 3 and 1e17 is written
  // out in full. The 1e18 limit keeps the cast within range.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e18) return std::to_string(static_cast<long long>(v));
  char buf[64];
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
#else
  // This libc++ has no floating-point to_chars: the fewest digits that read back the same value.
  for (int digits = 1; digits <= 17; ++digits) {
    // Seventeen significant digits identify any finite double, so the last pass is enough; 0.5
    // already stops at one digit.
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
#endif
}

bool readNumber(std::string_view text, double& out) {
  double v = 0;
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
#else
  // This libc++ has no floating-point from_chars; strtod reads more forms, which are refused first.
  if (text.empty() || text.find_first_not_of("0123456789.-eE") != std::string_view::npos) return false;
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  v = std::strtod(s.c_str(), &end);
  if (errno == ERANGE || end != s.c_str() + s.size()) return false;
#endif
  // from_chars also accepts inf and nan, which end here; out is written only after every check has
  // passed.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

void room_goter(engine::Game& game, const std::string& scene) { game.gotoScene(scene); }

std::string read_file(engine::Game& game, const std::string& name) {
  const auto bytes = game.storage().read(name);
  if (!bytes) return "";
  // Without a newline find gives npos, and substr then takes the whole text.
  std::string line = bytes->substr(0, bytes->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool writeTextFile(engine::Game& game, const std::string& name, const std::string& text) {
  if (game.storage().write(name, text)) return true;
  game.log().error("cannot write " + name);
  return false;
}

double f_real(std::string_view text) {
  double v = 0;
  bool any = false;
  for (char c : text)
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0'), any = true;
  return any ? v : 0;
}

double _real(std::string_view text) {
  bool digit = false;
  std::string compact;
  for (char c : text) {
    if (c >= '0' && c <= '9') digit = true;
    if (c != ' ') compact += c;
  }
  return digit ? f_real(compact) : 0;
}

bool fs(engine::Game& game) { return storedSettings(game).getInt("startCounter") == 1; }

double lecf(double low, double high, double value) {
  if (value < low) return 0;
  if (value > high) return 1;
  // Equal bounds would divide 0 by 0, so that case counts as reached. lecf(10, 20, 15) gives 5 /
  // 10 = 0.5.
  return high == low ? 1 : (value - low) / (high - low);
}

void sd(engine::Game& game, const std::string& text) { game.log().line(text); }

void f_immersion_play_effect(engine::Game& game, int) { game.os().vibrate(100); }

}  // namespace core
