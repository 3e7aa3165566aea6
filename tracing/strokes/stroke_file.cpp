/*
 * Keeps the strokes of letters as ini text, one section per figure with an x and a y key per
 * point, measured from the middle of the letter's box. Parsing passes each value through
 * onIniValue, which stores the usable ones as text and notes the others as skipped. The readers
 * look keys up by name and convert them on each call. setFigure replaces a whole figure in memory,
 * and nothing reaches the disk until write is called. The last functions choose the file for the
 * current language and case.
 */
#include "tracing/strokes/stroke_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app_config.h"
#include "core/helpers.h"
#include "core/ini.h"
#include "core/session.h"
#include "platform/bounded_read.h"

namespace tracing {

namespace fs = std::filesystem;

namespace {

std::string key(int line, int point, const char* axis) {
  return "line" + std::to_string(line) + "_point" + std::to_string(point) + "_" + axis;
}
std::string sectionName(int figure) { return "figure" + std::to_string(figure); }

// Rounds to one decimal and drops a zero decimal: 12.34 gives 12.3 and 12.96 gives 13. A value
// such as -0.04 rounds to minus zero, which is written as plain 0.
std::string numberText(double v) {
  char buf[32];
  const double r = std::round(v * 10) / 10;
  if (r == std::floor(r))
    std::snprintf(buf, sizeof buf, "%.0f", r);
  else
    std::snprintf(buf, sizeof buf, "%.1f", r);
  return std::string(buf) == "-0" ? "0" : buf;
}
}  // namespace

namespace {
// "line{i}_point{k}_x" or "_y", numbers without leading zeros.
bool pointKey(std::string_view k) {
  // Each call eats a prefix and its digits from the front of k, so the chained calls below read
  // the key from left to right: line0_point12_x leaves _x at the end.
  auto number = [&k](std::string_view prefix) {
    if (!k.starts_with(prefix)) return false;
    k.remove_prefix(prefix.size());
    std::size_t n = 0;
    while (n < k.size() && n < 6 && k[n] >= '0' && k[n] <= '9') ++n;
    // Lookups build their keys with std::to_string, so a number such as 01 could never be found
    // again. A number of more than six digits leaves a digit over and fails at the next part.
    if (n == 0 || (n > 1 && k[0] == '0')) return false;
    k.remove_prefix(n);
    return true;
  };
  return number("line") && number("_point") && (k == "_x" || k == "_y");
}

// Further out a point is no part of the letter, and huge values would overflow the drawing.
bool insideBox(std::string_view key, double v) {
  const double half = (key.ends_with("_x") ? kLetterSpriteW : kLetterSpriteH) / 2.0;
  // The edges themselves count as inside. NaN fails both comparisons and is turned down too.
  return v >= -half && v <= half;
}
}  // namespace

int onIniValue(void* user, const char* section, const char* name, const char* value) {
  auto& file = *static_cast<StrokeFile*>(user);
  auto& sections = file.sections_;
  // Each path returns 1, even for an entry that is turned down: that entry goes into skipped_ and
  // reading goes on to the next.
  if (!name) return 1;
  double v = 0;
  // The order matters: value is tested for null before it is converted, and v is set before the
  // box test reads it.
  if (!pointKey(name) || !value || !StrokeFile::number(value, v) || !insideBox(name, v)) {
    file.skipped_.push_back(std::string(section) + "/" + name + "=" + (value ? value : ""));
    return 1;
  }
  // Comparing with the last section is enough to group keys that follow one another under one
  // heading. A section without a usable key is not stored.
  if (sections.empty() || sections.back().name != section) sections.push_back({section, {}});
  sections.back().keys.emplace_back(name, value);
  return 1;
}

StrokeFile StrokeFile::parse(const std::string& text) {
  StrokeFile f;
  // A syntax error does not discard the file: the values already stored stay, and the line's
  // number is noted among the skipped entries.
  if (const int bad = core::parseIni(text, onIniValue, &f); bad > 0)
    f.skipped_.push_back("line " + std::to_string(bad) + " of the file");
  return f;
}

std::optional<StrokeFile> StrokeFile::read(const std::string& path) {
  const auto text = platform::readRegularFile(path, platform::kStrokeFileCap);
  // No value means that the file could not be read; a file that was read but holds no usable
  // points gives a StrokeFile without sections.
  if (!text.bytes) return std::nullopt;
  return parse(*text.bytes);
}

const StrokeFile::Section* StrokeFile::section(int figure) const {
  const std::string name = sectionName(figure);
  for (const auto& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

const std::string* StrokeFile::value(const Section& s, const std::string& k) const {
  for (const auto& [name, v] : s.keys)
    if (name == k) return &v;
  return nullptr;
}

bool StrokeFile::number(const std::string& text, double& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && *b == ' ') ++b;
  return core::readNumber(std::string_view(b, static_cast<std::size_t>(e - b)), out);
}

bool StrokeFile::hasPoint(int figure, int line, int point) const {
  // The x key alone decides whether a point exists, in keeping with line(), which takes a missing
  // y as 0.
  const Section* s = section(figure);
  return s && value(*s, key(line, point, "x"));
}

Line StrokeFile::line(int figure, int i) const {
  Line out;
  const Section* s = section(figure);
  if (!s) return out;
  // Points must be numbered without gaps: with x keys for 0, 1 and 3 the line has two points.
  // kMaxPoints bounds the search.
  for (int k = 0; k < kMaxPoints; ++k) {
    const std::string* x = value(*s, key(i, k, "x"));
    if (!x) break;
    Point p;
    if (!number(*x, p.x)) break;
    if (const std::string* y = value(*s, key(i, k, "y")); !y || !number(*y, p.y)) p.y = 0;
    out.push_back(p);
  }
  return out;
}

std::vector<Line> StrokeFile::figure(int figure) const {
  std::vector<Line> out;
  // Lines end at the first index that has no point 0, so a later line behind a gap is not reached.
  for (int i = 0; i < kMaxLines && hasPoint(figure, i, 0); ++i) out.push_back(line(figure, i));
  return out;
}

// Replaces the figure's former points completely. A line without points writes no keys, and
// figure() would stop at that gap, so no empty line may stand before a filled one.
void StrokeFile::setFigure(int figure, const std::vector<Line>& lines) {
  Section fresh{sectionName(figure), {}};
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t k = 0; k < lines[i].size(); ++k) {
      // Kept inside the letter's box, where the reader takes them back.
      const double x = std::clamp(lines[i][k].x, -kLetterSpriteW / 2.0, kLetterSpriteW / 2.0);
      const double y = std::clamp(lines[i][k].y, -kLetterSpriteH / 2.0, kLetterSpriteH / 2.0);
      fresh.keys.emplace_back(key(static_cast<int>(i), static_cast<int>(k), "x"), numberText(x));
      fresh.keys.emplace_back(key(static_cast<int>(i), static_cast<int>(k), "y"), numberText(y));
    }
  for (auto& s : sections_)
    if (s.name == fresh.name) {
      // Replacing in place keeps the order of the sections in the file. The return is needed
      // because fresh has been moved from and must not be appended below.
      s = std::move(fresh);
      return;
    }
  sections_.push_back(std::move(fresh));
}

// Writes the stored sections only, so comments and skipped entries of a file that was read do not
// come back when it is saved.
std::string StrokeFile::text() const {
  std::ostringstream out;
  for (const auto& s : sections_) {
    out << '[' << s.name << "]\n";
    for (const auto& [k, v] : s.keys) out << k << '=' << v << '\n';
    out << '\n';
  }
  return out.str();
}

// Writes a temporary file next to the target and renames it over the target, so a failed write
// leaves the old strokes as they were. Returns false on failure, after trying to remove the
// temporary file if it was opened.
bool StrokeFile::write(const std::string& path) const {
  const fs::path target(path);
  const fs::path temp = target.string() + ".tmp";
  // Renaming over a read-only file would succeed; its owner meant it to stay as it is.
  std::error_code status;
  const auto perms = fs::status(target, status).permissions();
  // A target that does not exist yet is not refused.
  if (!status && fs::exists(target, status) && (perms & fs::perms::owner_write) == fs::perms::none) return false;
  {
    // The inner block closes the stream before the rename, which on Windows can fail while the
    // file is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text();
    // Flushing first brings out errors still waiting in the buffer, such as a full disk, so that
    // the test below sees them.
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

// The code en gives enlines1.ini for capitals and enlines0.ini for small letters.
std::string strokeFileName(const std::string& code, bool uppercase) {
  return code + "lines" + (uppercase ? "1" : "0") + ".ini";
}

// A configured strokes directory wins and is not checked for existence. Next comes a strokes
// folder inside the content directory, if there is one, and last the assets of the source tree.
std::string strokesDir(engine::Game& game) {
  const auto& config = game.service<core::AppConfig>();
  if (!config.strokesDir.empty()) return config.strokesDir;
  const std::string& contentDir = config.contentDir;
  std::error_code ec;
  if (!contentDir.empty() && fs::is_directory(fs::path(contentDir) / "strokes", ec))
    return (fs::path(contentDir) / "strokes").string();
  return (fs::path(ABC_SOURCE_DIR) / "assets" / "strokes").string();
}

// The path is worked out on each call, so it follows a change of language or case.
std::string currentStrokeFile(engine::Game& game) {
  const auto& s = core::session(game);
  return (fs::path(strokesDir(game)) / strokeFileName(s.language, s.uppercase)).string();
}

}  // namespace tracing
