// The pictures of the tracing stage, painted from the stroke files so that the letter a child sees
// is the letter the strokes trace: per alphabet and case an outline sprite and a background sprite,
// one frame per letter, painted when first drawn; the star of the star run; the board behind it all.
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"
#include "tracing/strokes/stroke_file.h"

namespace tracing {

// As drawn, whatever the letter's scale: half the width of the groove the child paints in, its rim.
inline constexpr double kGrooveRadius = 26;
inline constexpr double kOutlineWidth = 4;
inline constexpr const char* kStarSprite = "spr_trace_star";
inline constexpr const char* kBoardSprite = "spr_trace_board";
// The stroke editor's: a dot (frames: first of the current line, its last, any other), the lines
// panel that saves, the two mode buttons (edit, draw).
inline constexpr const char* kDotSprite = "spr_edit_dot";
inline constexpr const char* kSaveSprite = "spr_edit_save";
inline constexpr const char* kModeButtonSprite = "spr_edit_mode";

// "spr_trace_" + "big"/"small" + ("bg" for the background) + "_" + code.
std::string letterSpriteName(bool uppercase, bool background, const std::string& code);
// The drawing scale of a letter (0-based): the Russian hard sign, yery and soft sign stand smaller.
double letterScale(engine::Game& game, const std::string& code, int figure);
// The colours are painted in, not tinted at each draw: a tinted draw costs the software renderer
// ten times a plain one.
inline constexpr platform::Rgba kGrooveColor{0x91, 0x5F, 0x1C, 115};  // #915F1C at opacity 0.45
// The nearest squared distance from every pixel of a letter frame to its lines, in sprite pixels.
// The groove and the outline of a letter are painted one after the other from the same lines, so
// the field is kept for the second and let go once it has served it. Each game keeps its own.
class LetterFieldCache {
 public:
  // The field of these lines; reused tells that it was kept from the call before.
  std::vector<float>& field(const std::vector<Line>& lines, double scale, double reach, bool& reused);
  void release() { std::vector<float>().swap(field_); }

 private:
  std::vector<Line> lines_;
  double scale_ = 0, reach_ = 0;
  std::vector<float> field_;
};

// One letter frame: the groove along the lines (background) or its rim (outline), in that colour.
// Without a cache the field is worked out afresh.
platform::Image paintLetter(const std::vector<Line>& lines, double scale, bool background, platform::Rgba color,
                            LetterFieldCache* cache = nullptr);

void addTraceArt(engine::Game& game);

}  // namespace tracing
