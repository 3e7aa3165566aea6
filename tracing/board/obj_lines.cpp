/*
 * The mouse handling and the line store of the stroke editor. onStep hands a press to a single
 * taker: a mode button, a letter button, the save box, a dot, or last the letter box. Edits change
 * the dots and the lists in `lines`; they reach the stroke file only through save_lines(), and
 * load_lines() builds the dots again from that file. Dots live in scene coordinates while the file
 * holds points relative to the letter's centre, so both ways must use the same shift. current_line
 * is an index into `lines` or -1, and the marks must be set again after a change to either.
 */
#include "tracing/board/obj_lines.h"

#include <cmath>
#include <filesystem>

#include "content/alphabet.h"

#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "tracing/board/obj_dot.h"
#include "tracing/board/obj_fig_list.h"
#include "tracing/board/obj_fig_selector.h"
#include "tracing/strokes/obj_btn_mode.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/stroke_file.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

namespace {
constexpr platform::Rgba kArrow{0x80, 0x80, 0x80, 255};
constexpr double kArrowHead = 10;

std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
}  // namespace

void obj_lines::onCreate() {
  setSprite(kSaveSprite);
  imageSpeed = 0;
}

void obj_lines::onStep() {
  auto& g = game();
  auto& state = editorState(g);
  if (state.messageFrames > 0) --state.messageFrames;
  if (g.input().wheel) scroll(g.input().wheel);
  const Mouse m = mouse(g);
  // The release comes before the press, so when both fall in one frame the press still passes the
  // busy check.
  if (m.released) {
    state.busy = false;
    g.each<obj_dot>([](obj_dot& d) { d.drag = false; });
  }
  if (m.pressed) press(m.x, m.y);
}

void obj_lines::press(double px, double py) {
  auto& g = game();
  // pressDot() sets busy and the release clears it, so further presses in between are dropped.
  if (editorState(g).busy) return;
  // The order decides what a press on overlapping things does, as the first taker ends the search.
  for (obj_btn_mode* b : g.all<obj_btn_mode>())
    if (b->hit(px, py)) return b->press();
  for (obj_fig_selector* b : g.all<obj_fig_selector>())
    if (b->hit(px, py)) return chooseLetter(b->fig);
  if (hitBox(px, py)) {
    save_lines();
    return;
  }
  // The dot drawn on top is the one pressed.
  obj_dot* top = nullptr;
  // The walk goes on after a hit and a later dot replaces an earlier one, so the last one visited
  // wins.
  g.each<obj_dot>([&](obj_dot& d) {
    if (d.hitBox(px, py)) top = &d;
  });
  if (top) return pressDot(*top);
  pressBox(px, py);
}

void obj_lines::pressDot(obj_dot& dot) {
  auto& g = game();
  editorState(g).busy = true;
  if (g.input().alt) {
    // The number is copied first, because the loop below destroys this dot along with the rest of
    // its line.
    const int n = dot.line;
    if (n < 0 || n >= static_cast<int>(lines.size())) return;
    for (obj_dot* d : lines[n]) d->destroy();
    lines.erase(lines.begin() + n);
    // The save must come first, since load_lines() rebuilds from the file. The lines behind the
    // deleted one return with numbers one lower.
    save_lines();
    load_lines(core::session(g).current_letter());
    return;
  }
  const Mouse m = mouse(g);
  dot.drag = true;
  dot.grabX = m.x - dot.x;
  dot.grabY = m.y - dot.y;
  current_line = dot.line;
  fix_line_cols();
}

bool obj_lines::inLetterBox(double px, double py) const {
  const obj_fig_list* list = figList(game());
  if (!list || !list->let_spr) return false;
  const double hw = list->let_spr->width() / 2.0, hh = list->let_spr->height() / 2.0;
  // The edges are outside: a picture 400 wide at shift_x 300 takes presses with x between 100 and
  // 500, but not at either.
  return px > list->shift_x - hw && px < list->shift_x + hw && py > list->shift_y - hh && py < list->shift_y + hh;
}

void obj_lines::pressBox(double px, double py) {
  auto& g = game();
  if (core::session(g).current_letter() < 0 || !inLetterBox(px, py)) return;
  // Adds to the end of the current line, so the order of clicks is the order in which the arrows
  // join the dots. current_line must be a valid index by now.
  auto dotAt = [&](double x, double y) {
    auto* d = g.create<obj_dot>(x, y, obj_dot::kDepth);
    d->line = current_line;
    lines[current_line].push_back(d);
  };
  // After loading a letter without strokes current_line is -1, and a plain click then opens a line
  // just as Ctrl does.
  const bool noLine = current_line < 0 || current_line >= static_cast<int>(lines.size());
  if (noLine || g.input().ctrl) {
    lines.emplace_back();
    current_line = static_cast<int>(lines.size()) - 1;
    dotAt(px, py);
  } else if (g.input().shift && !lines[current_line].empty()) {
    const obj_dot* last = lines[current_line].back();
    const double lx = last->x, ly = last->y;
    // Rounding up keeps each gap within kRunSpacing: 100 pixels give 4 steps of 25, the last one
    // on the click itself. A click exactly on the last dot gives 0 steps and adds nothing.
    const int n = static_cast<int>(std::ceil(std::hypot(px - lx, py - ly) / kRunSpacing));
    for (int k = 1; k <= n; ++k) dotAt(lx + (px - lx) * k / n, ly + (py - ly) * k / n);
  } else {
    dotAt(px, py);
  }
  fix_line_cols();
}

// Clears the marks of all lines before marking the ends of the current one, so none is left on a
// line that was current before. The last mark is set after the first, so a line of one dot shows
// as last.
void obj_lines::fix_line_cols() {
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (obj_dot* d : lines[n]) {
      d->imageIndex = obj_dot::kOther;
      d->current = static_cast<int>(n) == current_line;
    }
  if (current_line < 0 || current_line >= static_cast<int>(lines.size()) || lines[current_line].empty()) return;
  lines[current_line].front()->imageIndex = obj_dot::kFirst;
  lines[current_line].back()->imageIndex = obj_dot::kLast;
}

void obj_lines::load_lines(int figure) {
  auto& g = game();
  g.each<obj_dot>([](obj_dot& d) { d.destroy(); });
  lines.clear();
  current_line = -1;
  const obj_fig_list* list = figList(g);
  const std::string path = currentStrokeFile(g);
  const auto file = StrokeFile::read(path);
  if (file && !file->skipped().empty()) {
    std::string all;
    for (const auto& k : file->skipped()) all += (all.empty() ? "" : ", ") + k;
    g.log().line("strokes: " + path + ": skipped " + all);
    say(fileName(path) + ": skipped " + std::to_string(file->skipped().size()) + " bad keys (see the log)");
  }
  // An unreadable file counts as a letter without lines: the panel stays empty and current_line
  // stays -1.
  const auto stored = file ? file->figure(figure) : std::vector<Line>{};
  for (std::size_t n = 0; n < stored.size(); ++n) {
    lines.emplace_back();
    for (const Point& p : stored[n]) {
      // From the letter's centre to the scene: with shift_x 300 a stored x of -20 lands at 280,
      // and save_lines() takes the same shift off again.
      auto* d = g.create<obj_dot>(p.x + (list ? list->shift_x : 300), p.y + g.sceneHeight() / 2.0, obj_dot::kDepth);
      d->line = static_cast<int>(n);
      lines.back().push_back(d);
    }
    current_line = static_cast<int>(n);
  }
  fix_line_cols();
}

bool obj_lines::save_lines() {
  auto& g = game();
  const auto& s = core::session(g);
  if (s.current_letter() < 0) return false;
  const std::string path = currentStrokeFile(g);
  std::error_code ec;
  auto file = StrokeFile::read(path);
  // An existing file that cannot be read stops the save, because writing a fresh one would lose
  // the strokes of the other letters. Only a missing file starts empty.
  if (!file && std::filesystem::exists(path, ec)) {
    say("Could not read " + fileName(path) + ": nothing was saved");
    g.log().line("strokes: could not read " + path + "; not saved");
    return false;
  }
  if (!file) file = StrokeFile::parse("");
  const double cx = figList(g) ? figList(g)->shift_x : 300, cy = g.sceneHeight() / 2.0;
  std::vector<Line> out;
  for (const auto& l : lines) {
    out.emplace_back();
    for (const obj_dot* d : l) out.back().push_back({d->x - cx, d->y - cy});
  }
  // Renumbered by their place: a deleted line closes its gap.
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (obj_dot* d : lines[n]) d->line = static_cast<int>(n);
  file->setFigure(s.current_letter(), out);
  if (!file->write(path)) {
    say("Could not save " + fileName(path) + ": the old file is kept");
    g.log().line("strokes: could not write " + path + "; the old file is kept");
    return false;
  }
  g.log().line("strokes: saved figure " + std::to_string(s.current_letter()) + " of " + path);
  say("Saved " + content::letterText(game(), s.language, s.currentLetter, s.uppercase) + " in " + fileName(path));
  // Comes after the write, because the pictures are painted from the file.
  if (obj_fig_list* list = figList(g)) list->repaintLetters();
  return true;
}

void obj_lines::chooseLetter(int fig) {
  auto& g = game();
  auto& s = core::session(g);
  // Must run before the session changes, since save_lines() writes to the letter the session names
  // at that moment.
  if (s.current_letter() > -1) save_lines();
  // currentLetter runs one ahead of the button's number: button 4 stores 5.
  s.currentLetter = fig + 1;
  if (obj_fig_list* list = figList(g)) list->xs = list->ys = letterScale(g, s.language, fig);
  load_lines(fig);
}

void obj_lines::scroll(int notches) {
  auto& g = game();
  obj_fig_list* list = figList(g);
  if (!list) return;
  // The controller's x keeps the scroll offset, and the buttons are placed anew from it, not moved
  // by steps. At an offset of -50 button 2 sits at 45 + 120 - 50 = 115.
  list->x += kScrollStep * notches;
  g.each<obj_fig_selector>([&](obj_fig_selector& b) {
    b.x = obj_fig_selector::kFirstX + obj_fig_selector::kSpacing * b.fig + list->x;
  });
}

void obj_lines::say(const std::string& message) {
  auto& state = editorState(game());
  state.message = message;
  state.messageFrames = kMessageFrames;
}

void obj_lines::onDraw() {
  auto& g = game();
  auto& d = g.draw();
  drawSelf();
  for (const auto& l : lines)
    for (std::size_t k = 0; k + 1 < l.size(); ++k)
      d.arrow(l[k]->x, l[k]->y, l[k + 1]->x, l[k + 1]->y, kArrowHead, 2, kArrow);
  engine::TextLook look;
  look.size = 16;
  look.halign = engine::HAlign::Left;
  look.color = {58, 46, 84, 255};
  d.text(560, 420, "click: add a dot     Ctrl+click: new line", look);
  d.text(560, 442, "Shift+click: straight run     drag: move a dot", look);
  d.text(560, 464, "Alt+click on a dot: delete its line", look);
  d.text(560, 486, "wheel: more letters     Save, or a letter: save", look);
  const auto& state = editorState(g);
  if (state.messageFrames > 0) {
    look.size = 20;
    look.bold = true;
    d.text(20, 556, state.message, look);
  }
}

}  // namespace tracing
