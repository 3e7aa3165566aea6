// Writes the scalable application icon: the carousel card of the first letter as the PNG icons
// show it (tools/icon_bake.cpp), with the letters as outlines taken from the Andika font, so the
// SVG needs no font where it is drawn. Run by the build (packaging/).
// Usage: abc_icon_svg FONT_FILE OUT_FILE
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "art/style.h"

namespace {

constexpr double kSize = 256;  // the card's own size: the carousel's card, in scene units
constexpr int kUnits = 1024;   // the font's outlines are read at this many pixels per em

std::string colour(platform::Rgba c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
  return out;
}

platform::Rgba darker(platform::Rgba c, double f) {
  auto d = [f](std::uint8_t v) { return static_cast<std::uint8_t>(v * f); };
  return {d(c.r), d(c.g), d(c.b), c.a};
}

// An outline as SVG path data in font units (y up), shifted by the pen's position.
struct PathWriter {
  std::ostringstream d;
  long penX = 0;
  void point(const FT_Vector* v) { d << (v->x + penX) / 64.0 << ' ' << -v->y / 64.0 << ' '; }
};

int moveTo(const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  w->d << 'M';
  w->point(to);
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  w->d << 'L';
  w->point(to);
  return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  w->d << 'Q';
  w->point(control);
  w->point(to);
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  w->d << 'C';
  w->point(c1);
  w->point(c2);
  w->point(to);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: abc_icon_svg FONT_FILE OUT_FILE\n");
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face) || FT_Set_Pixel_Sizes(face, 0, kUnits)) {
    std::fprintf(stderr, "abc_icon_svg: cannot read the font %s\n", argv[1]);
    return 1;
  }
  PathWriter w;
  FT_BBox ink{1L << 30, 1L << 30, -(1L << 30), -(1L << 30)};
  const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  for (const char ch : std::string("Aa")) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(ch), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return 1;
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &w);
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    ink.xMin = std::min(ink.xMin, box.xMin + w.penX), ink.xMax = std::max(ink.xMax, box.xMax + w.penX);
    ink.yMin = std::min(ink.yMin, box.yMin), ink.yMax = std::max(ink.yMax, box.yMax);
    w.penX += face->glyph->advance.x;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  // The letters fill the card as in the PNG icons: within its inner area less a margin, centred.
  const double inkW = (ink.xMax - ink.xMin) / 64.0, inkH = (ink.yMax - ink.yMin) / 64.0;
  const double scale = std::min((kSize - 70) / inkW, (kSize - 80) / inkH);
  const double tx = kSize / 2 - scale * (ink.xMin / 64.0 + inkW / 2);
  const double ty = kSize / 2 + scale * (ink.yMin / 64.0 + inkH / 2);
  namespace style = art::style;
  const platform::Rgba letter = style::kRed;
  const double inset = 10, border = 9, radius = style::kCardRadius * 2, card = kSize - 2 * inset;
  const double outline = 10 / scale;  // the white sticker edge round the letters, in font units

  std::ofstream out(argv[2]);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      << "      <stop offset=\"0\" stop-color=\"" << colour(letter) << "\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"" << colour(darker(letter, 0.72)) << "\"/>\n"
      << "    </linearGradient>\n"
      << "  </defs>\n"
      << "  <rect x=\"" << inset + 3 << "\" y=\"" << inset + 6 << "\" width=\"" << card << "\" height=\"" << card
      << "\" rx=\"" << radius << "\" fill=\"#000000\" fill-opacity=\"0.24\"/>\n"
      << "  <rect x=\"" << inset << "\" y=\"" << inset << "\" width=\"" << card << "\" height=\"" << card << "\" rx=\""
      << radius << "\" fill=\"" << colour(letter) << "\"/>\n"
      << "  <rect x=\"" << inset + border << "\" y=\"" << inset + border << "\" width=\"" << card - 2 * border
      << "\" height=\"" << card - 2 * border << "\" rx=\"" << radius - border << "\" fill=\""
      << colour(style::kPaper) << "\"/>\n"
      << "  <g transform=\"translate(" << tx << ' ' << ty << ") scale(" << scale << ")\">\n"
      << "    <path d=\"" << w.d.str() << "\" transform=\"translate(" << 3 / scale << ' ' << 5 / scale
      << ")\" fill=\"#000000\" fill-opacity=\"0.2\" stroke=\"#000000\" stroke-opacity=\"0.2\" stroke-width=\""
      << 2 * outline << "\" stroke-linejoin=\"round\"/>\n"
      << "    <path d=\"" << w.d.str() << "\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"" << 2 * outline
      << "\" stroke-linejoin=\"round\"/>\n"
      << "    <path d=\"" << w.d.str() << "\" fill=\"url(#gloss)\" stroke=\"" << colour(darker(letter, 0.6))
      << "\" stroke-width=\"" << outline / 3 << "\" stroke-linejoin=\"round\"/>\n"
      << "  </g>\n"
      << "</svg>\n";
  return out ? 0 : 1;
}
