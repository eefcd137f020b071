#pragma once

#include "canvas.h"
#include "shape.h"

// Shapes that several pictures share (icons, covers, season views).
namespace art {

// Star with `points` tips; the first tip points straight up.
Shape star(Vec center, float outerR, float innerR, int points, float rotationDeg = 0);
// Heart whose widest part is `size` across, centred on `center`.
Shape heart(Vec center, float size);
// Puffy cloud about `width` wide, its flat bottom at center.y + height/2.
Shape cloud(Vec center, float width, float height);
// The round coloured disc every 96x96 icon stands on, and the cream of the pictograms drawn on it.
void iconDisc(Canvas& c, Color color);
inline constexpr Color kIconGlyph = rgb(0xFFF8EC);

// Zig-zag lightning bolt fitting a box of the given size, centred.
Shape bolt(Vec center, float width, float height);

// Cover cards (256x256: genre and study pictures): a rounded card with a gradient and a soft light spot.
// Everything drawn between begin and end stays inside the card; end draws its rim.
void beginCoverCard(Canvas& c, Color top, Color bottom);
void endCoverCard(Canvas& c, Color rim);

}  // namespace art
