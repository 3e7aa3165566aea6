// Painting generated letter art: the three kinds of a single letter (full, outline, pouring) and the
// looks of the per-language letter sets (stickers, cards, tiles, locks). Colours come from the style.
#pragma once
#include <string>

#include "art/canvas.h"
#include "art/glyph_shape.h"

namespace art {

enum class LetterKind { Full = 1, Outline = 2, Pouring = 3 };

// The colour of a letter, by its 1-based number, cycling through the style's letter colours.
platform::Rgba letterColour(int number);

// Renders text as a shape whose ink fits inside maxW x maxH: at pixelSize, or smaller when too big.
GlyphShape fitGlyph(platform::Renderer& renderer, const std::string& utf8, int pixelSize, int maxW, int maxH,
                    int margin);

// A single letter of the given kind, its ink centred on (cx, cy).
void paintLetter(Canvas& canvas, const GlyphShape& glyph, double cx, double cy, LetterKind kind, platform::Rgba colour);
// A glossy letter with a white sticker border, for letters that stand on their own in a scene;
// `grey` paints it as a locked letter.
void paintSticker(Canvas& canvas, const GlyphShape& glyph, double cx, double cy, platform::Rgba colour,
                  bool grey = false);
// A carousel card filling the canvas: the text as a sticker on paper, framed in the letter's colour
// (grey when locked). At style::kCardSize it is the carousel's card; other sizes scale it.
void paintCard(Canvas& canvas, platform::Renderer& renderer, const std::string& text, platform::Rgba colour,
               bool grey = false);
// A padlock filling the canvas, its body in the given colour, with a short label engraved.
void paintLock(Canvas& canvas, platform::Renderer& renderer, const std::string& label, platform::Rgba colour);

}  // namespace art
