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
inline constexpr Rgba kLetterColors[] = {kRed, kOrange, kSun, kGreen, kTeal, kBlue, kPurple, kPink};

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

}  // namespace art::style
