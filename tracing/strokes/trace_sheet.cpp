/*
 * Draws one language's letters on a single sheet, uppercase block above lowercase, each in a cell
 * with its stroke lines laid over the painted letter. startTraceSheet() registers a scene whose
 * only entity is a TraceSheet, and that entity does its work in onDraw(). The letter pictures come
 * from the sprite library under trace_art's names, while the overlaid lines are read straight from
 * the stroke file, so a mismatch between the two shows.
 */
#include "tracing/strokes/trace_sheet.h"

#include <cmath>

#include "art/content_sheet.h"
#include "art/style.h"
#include "content/alphabet.h"
#include "core/session.h"
#include "tracing/strokes/stroke_file.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

namespace {

namespace st = art::style;
constexpr const char* kSheetScene = "traceSheet";
constexpr double kMargin = 20, kTop = 60;
constexpr int kColumns = 9;
constexpr double kScale = 0.42;
// 480 * 0.42 + 26 = 227.6 units per row.
constexpr double kRow = kLetterSpriteH * kScale + 26;
constexpr platform::Rgba kLineColors[] = {st::kRed, st::kBlue, st::kGreen, st::kPurple, st::kTeal, st::kPink};

class TraceSheet : public engine::Entity {
 public:
  explicit TraceSheet(std::string code) : code_(std::move(code)) {}

  void onDraw() override {
    auto& d = game().draw();
    d.rect(0, 0, art::kSheetWidth, art::kSheetHeight, {255, 232, 200, 255});
    const int letters = content::getAlphabetSize(game(), code_);
    label(kMargin, 30, code_ + ": the lines of " + std::to_string(letters) + " letters in tracing order", st::kLabelSize);
    // Rounded up: 26 letters take 3 rows, 33 take 4.
    const int rows = (letters + kColumns - 1) / kColumns;
    double top = kTop;
    for (bool upper : {true, false}) {
      // Read at each draw, so the overlay follows the file as it stands. Without a file every cell
      // says "no lines".
      const auto file = StrokeFile::read(strokesDir(game()) + "/" + strokeFileName(code_, upper));
      for (int i = 0; i < letters; ++i) {
        const double cx = kMargin + (i % kColumns + 0.5) * (art::kSheetWidth - 2 * kMargin) / kColumns;
        // The integer division picks the row: letter 10 stands in row 1, column 1, counted from 0.
        const double cy = top + (i / kColumns + 0.5) * kRow;
        drawLetter(upper, i, cx, cy, file ? file->figure(i) : std::vector<Line>{});
      }
      top += rows * kRow + 20;
    }
  }

 private:
  std::string code_;

  void label(double x, double y, const std::string& s, int size, platform::Rgba colour = st::kInk,
             engine::HAlign align = engine::HAlign::Left) {
    engine::TextLook look;
    look.size = size, look.bold = true, look.color = colour, look.halign = align;
    game().draw().text(x, y, s, look);
  }

  void drawLetter(bool upper, int figure, double cx, double cy, const std::vector<Line>& lines) {
    auto& g = game();
    auto& d = g.draw();
    // Letter pictures are painted enlarged by 1 / letterScale, so drawing them has to multiply it
    // back in. The stroke points are already in scene units and take kScale alone; only so do
    // lines and groove coincide.
    const double scale = letterScale(game(), code_, figure) * kScale;
    d.roundRect(cx - kLetterSpriteW * kScale / 2 + 4, cy - kRow / 2 + 2, cx + kLetterSpriteW * kScale / 2 - 4,
                cy + kRow / 2 - 2, 12, {255, 183, 94, 255});
    // The groove goes under its outline. Drawn in this order, a first painting also lets the
    // outline reuse the groove's distance field.
    d.sprite(g.sprites().find(letterSpriteName(upper, true, code_)), figure, cx, cy, scale, scale);
    d.sprite(g.sprites().find(letterSpriteName(upper, false, code_)), figure, cx, cy, scale, scale);
    if (lines.empty()) label(cx, cy, "no lines", st::kSmallSize, st::kRed, engine::HAlign::Centre);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const Line& line = lines[n];
      const platform::Rgba c = kLineColors[n % std::size(kLineColors)];
      auto at = [&](const Point& p) { return Point{cx + p.x * kScale, cy + p.y * kScale}; };
      for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const Point a = at(line[k]), b = at(line[k + 1]);
        // Only the last segment carries the arrowhead. A line of one point has no segment and
        // shows just its numbered disc.
        if (k + 2 == line.size())
          d.arrow(a.x, a.y, b.x, b.y, 9, 2.5, c);
        else
          d.line(a.x, a.y, b.x, b.y, 2.5, c);
      }
      if (line.empty()) continue;
      const Point start = at(line[0]);
      d.circle(start.x, start.y, 8, c);
      // Counts from 0, as the keys "line{i}" in the file do.
      label(start.x, start.y, std::to_string(n), 12, st::kWhite, engine::HAlign::Centre);
    }
    label(cx - kLetterSpriteW * kScale / 2 + 10, cy - kRow / 2 + 14,
          content::letterText(game(), code_, figure + 1, upper), st::kSmallSize);
  }
};

}  // namespace

// The code is captured by value because the scene builds its entity after this call's argument may
// be gone.
void startTraceSheet(engine::Game& game, const std::string& code) {
  core::session(game).language = code;
  game.addScene({kSheetScene, art::kSheetWidth, art::kSheetHeight,
                 [code](engine::Game& g) { g.create<TraceSheet>(0, 0, 0, code); }});
  game.startScene(kSheetScene);
}

}  // namespace tracing
