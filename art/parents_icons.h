// Small icons of the parents' corner, painted into a canvas around a centre point.
#pragma once
#include "art/canvas.h"

namespace art::icons {

void speaker(Canvas& c, double cx, double cy, double s, bool on);
void vibratingPhone(Canvas& c, double cx, double cy, double s, bool on);
void padlock(Canvas& c, double cx, double cy, double s, bool closed);
void restartArrow(Canvas& c, double cx, double cy, double s);
// A box with an arrow going into it (down) or coming out of it (up).
void boxArrow(Canvas& c, double cx, double cy, double s, bool into);
// A letter's stroke with its direction shown and a hand drawing it; grey and crossed out when off.
void tracingHelp(Canvas& c, double cx, double cy, double s, bool on);

}  // namespace art::icons
