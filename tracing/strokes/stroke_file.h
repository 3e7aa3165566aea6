// The stroke files: for every letter form, the lines a child traces, in tracing order and direction,
// as points in scene units around the letter's centre. One INI file per language and case,
// "{code}lines{case}.ini", sections "figure{n}" (n the 0-based letter), keys "line{i}_point{k}_x"/"_y".
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"

namespace tracing {

struct Point {
  double x = 0, y = 0;
};
using Line = std::vector<Point>;

inline constexpr int kMaxPoints = 1000;  // per line; a traced line holds no more
inline constexpr int kMaxLines = 100;    // per figure
// The letter's box: a point lies within half of it either way of the letter's centre; the letter
// pictures have its size.
inline constexpr int kLetterSpriteW = 380, kLetterSpriteH = 480;

// One stroke file as read: its sections and their keys in file order.
class StrokeFile {
 public:
  // Reads a regular file of at most a megabyte; nothing when it is missing or too big. What is not
  // a point's coordinate inside the letter's box is skipped, and kept in skipped().
  static std::optional<StrokeFile> read(const std::string& path);
  static StrokeFile parse(const std::string& text);
  const std::vector<std::string>& skipped() const { return skipped_; }

  // Whether point k of line i of the figure has its "_x" key.
  bool hasPoint(int figure, int line, int point) const;
  // The line's points up to the first missing "_x" (a missing "_y" reads 0); empty when absent.
  Line line(int figure, int line) const;
  // Every line of the figure up to the first line without point 0.
  std::vector<Line> figure(int figure) const;

  // The figure's section replaced by these lines, numbered by their place; other sections stay.
  void setFigure(int figure, const std::vector<Line>& lines);
  std::string text() const;
  // Writes the file whole through a temporary beside it, so a reader sees the old or the new file;
  // a read-only file is left as it is.
  bool write(const std::string& path) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };
  std::vector<Section> sections_;
  std::vector<std::string> skipped_;
  const Section* section(int figure) const;
  const std::string* value(const Section& s, const std::string& key) const;
  static bool number(const std::string& text, double& out);
  friend int onIniValue(void*, const char*, const char*, const char*);
};

// The name of the stroke file of a language and case.
std::string strokeFileName(const std::string& code, bool uppercase);
// Where the game reads and the editor writes stroke files: --strokes-dir, else the content folder's
// strokes/, else the project's sources.
std::string strokesDir(engine::Game& game);
// The path of the current language's and case's stroke file.
std::string currentStrokeFile(engine::Game& game);

}  // namespace tracing
