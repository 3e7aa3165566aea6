// The pictures of the tracing stage, painted from the stroke files so that the letter a child sees
// is the letter the strokes trace: per alphabet and case an outline sprite and a background sprite,
// one frame per letter, painted when first drawn; the star of the star run; the board behind it all.
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"
#include "tracing/stroke_file.h"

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
double letterScale(const std::string& code, int figure);
// The colours are painted in, not tinted at each draw: a tinted draw costs the software renderer
// ten times a plain one.
inline constexpr platform::Rgba kGrooveColor{0x91, 0x5F, 0x1C, 115};  // #915F1C at opacity 0.45
// One letter frame: the groove along the lines (background) or its rim (outline), in that colour.
platform::Image paintLetter(const std::vector<Line>& lines, double scale, bool background, platform::Rgba color);

void addTraceArt(engine::Game& game);

}  // namespace tracing
