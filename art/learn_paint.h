// Painting routines of the learn-and-trace art: colours mixed from the style module, candies, stars
// and sprite assembly.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/style.h"
#include "engine/sprite.h"

namespace art::learn_paint {

using platform::Rgba;

Rgba mix(Rgba a, Rgba b, double t);  // t 0 gives a, 1 gives b
Rgba withAlpha(Rgba c, std::uint8_t a);

// A wrapped candy centred on (cx, cy), r the radius of its round middle; the wrapper's twists
// reach 1.9 r to either side.
void candy(Canvas& c, double cx, double cy, double r, Rgba body, Rgba stripe, Rgba outline = style::kInk);
// A five-pointed star.
void star(Canvas& c, double cx, double cy, double outer, double inner, Rgba color);
// A round button of radius r on (cx, cy): its shadow, an ink rim and a face lit from `lift` units above.
void roundButton(Canvas& c, double cx, double cy, double r, double lift, Rgba face);
// A white arrow, the seven points of its outline, with a soft ink rim showing under it.
void raisedArrow(Canvas& c, const double (&arrow)[14]);

// One sprite of equally sized frames with its origin at their centre and a box fitted to the opaque pixels.
std::unique_ptr<engine::Sprite> centredSprite(const std::string& name, std::vector<platform::Image> frames);

}  // namespace art::learn_paint
