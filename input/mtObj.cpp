/*
 * Answers the touch pool's hit question, with mt_prec choosing the test.
 */
#include "input/mtObj.h"

namespace input {

bool mtObj::mtHit(double px, double py) const { return mt_prec ? hitPrecise(px, py) : hitBox(px, py); }

}  // namespace input
