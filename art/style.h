// The one look of the game: palette, corner radii, outlines, font sizes. Every screen takes them from here.
#pragma once
#include "platform/renderer.h"

namespace art::style {

using platform::Rgba;

// Palette: warm, saturated and friendly, with dark ink for text.
inline constexpr Rgba kInk{58, 46, 84, 255};       // text and outlines
inline constexpr Rgba kPaper{255, 250, 240, 255};  // cards and windows
inline constexpr Rgba kSky{135, 206, 250, 255};
inline constexpr Rgba kGrass{120, 200, 90, 255};
inline constexpr Rgba kSun{255, 214, 64, 255};
inline constexpr Rgba kGold{255, 179, 0, 255};  // a yellow deep enough for letters on white
inline constexpr Rgba kOrange{255, 146, 46, 255};
inline constexpr Rgba kRed{239, 83, 80, 255};
inline constexpr Rgba kPink{240, 98, 146, 255};
inline constexpr Rgba kPurple{149, 117, 205, 255};
inline constexpr Rgba kBlue{66, 165, 245, 255};
inline constexpr Rgba kTeal{38, 198, 178, 255};
inline constexpr Rgba kGreen{102, 187, 106, 255};
inline constexpr Rgba kGrey{189, 189, 189, 255};  // locked things
inline constexpr Rgba kShadow{0, 0, 0, 60};
inline constexpr Rgba kDim{0, 0, 0, 140};  // the layer under windows
inline constexpr Rgba kWhite{255, 255, 255, 255};

// Bright letter colours, one after another through the alphabet.
inline constexpr Rgba kLetterColors[] = {kRed, kOrange, kGold, kGreen, kTeal, kBlue, kPurple, kPink};

// Shapes, in scene units.
inline constexpr int kButtonRadius = 28;
inline constexpr int kCardRadius = 22;
inline constexpr int kWindowRadius = 36;
inline constexpr int kOutline = 6;
inline constexpr int kShadowOffset = 6;

// Text sizes, in scene units.
inline constexpr int kTitleSize = 56;
inline constexpr int kLabelSize = 34;
inline constexpr int kBodySize = 26;
inline constexpr int kSmallSize = 20;

// Generated letter art, in sprite pixels: frame sizes and the font size of the letters on them.
inline constexpr int kLetterArtSize = 256;     // a single letter, any kind ("spr_letter_...")
inline constexpr int kLetterArtFont = 240;
inline constexpr int kStickerWidth = 360;      // the letter in both cases in stage one and the review room
inline constexpr int kStickerHeight = 260;
inline constexpr int kStickerFont = 200;
inline constexpr int kCardSize = 256;          // carousel cards and the strip below them
inline constexpr int kCardFont = 150;
inline constexpr int kTileSize = 88;           // letter pick grid tiles
inline constexpr int kTileFont = 50;
inline constexpr int kLockWidth = 46;          // locks over locked tiles
inline constexpr int kLockHeight = 54;
inline constexpr int kPictureSize = 256;       // word pictures as baked

}  // namespace art::style
