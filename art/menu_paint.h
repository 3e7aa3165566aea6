// Painting routines shared by the generated art of the menus, windows and hints, so that every
// button, panel and hand of those screens is drawn the same way from the style module.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/style.h"
#include "engine/game.h"
#include "engine/sprite.h"

namespace art::paint {

using platform::Rgba;

Rgba lighter(Rgba c, double amount);  // towards white, 0..1
Rgba darker(Rgba c, double amount);   // towards black, 0..1
Rgba withAlpha(Rgba c, std::uint8_t a);

// A raised face: drop shadow, dark outline, a body lit from above.
void buttonFace(Canvas& c, double x, double y, double w, double h, double radius, Rgba body);
// A window: shadow, outline and paper body.
void panel(Canvas& c, double x, double y, double w, double h);
// Text shrunk until it fits maxWidth (and at least minSize), centred on (cx, cy). False without a renderer.
bool fittedText(Canvas& c, platform::Renderer& r, const std::string& utf8, int size, bool bold, double cx, double cy,
                Rgba color, double maxWidth, int minSize = 12);
// Text with a dark outline around it, for labels on coloured faces.
bool outlinedText(Canvas& c, platform::Renderer& r, const std::string& utf8, int size, double cx, double cy, Rgba color,
                  double maxWidth, Rgba outline = style::kInk);
// A cartoon hand pointing its index finger up at (tipX, tipY); pressing bends the finger down a little,
// ripple adds the rings of a tap under the finger tip.
void pointingHand(Canvas& c, double tipX, double tipY, double scale, bool pressing, bool ripple = false);
// A cross in a red disc, the close mark of every window.
void crossMark(Canvas& c, double cx, double cy, double r);
void star(Canvas& c, double cx, double cy, double outer, double inner, Rgba color);

// One sprite of equally sized frames, origin at the given point.
std::unique_ptr<engine::Sprite> sprite(const std::string& name, std::vector<platform::Image> frames, double ox,
                                       double oy);

// The localised pictures have a frame for each language record's "frame" (en 0, es 1, ru 2, pt 3): this
// many, the largest frame and one. A text of them is named by its key in the records' "texts".
int frameCount(engine::Game& game);
struct Localised {
  const char* key;
};
// The text of the language whose record has this frame, else the first record's; "" when neither has it.
std::string text(engine::Game& game, const Localised& label, int frame);

}  // namespace art::paint
