// Achievement badges (128x128, transparent): a medal on a ribbon, its metal telling the tier (bronze, silver,
// gold, jade, ruby) and its glyph the kind of goal (money, play time, item, and the career's titles,
// rating, copies, fans, company, partner, abilities and genres).
#include <algorithm>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

// Centre shared by the medal's rings and the clock. It lies above the middle of the 128-pixel
// picture, so the disc spans y 12 to 104 and the ribbon tails can show below it down to 122.
constexpr Vec kMedal{64, 58};

struct Tier {
    Color metal, ribbon;
};
// Ordered by tier, with tier 1 at index 0. The clamp in drawBadge relies on there being five
// entries, so both must change together.
constexpr Tier kTiers[] = {
    {rgb(0xC7834A), rgb(0x3E8E86)},  // bronze
    {rgb(0xAEB8C2), rgb(0x2F3B52)},  // silver
    {rgb(0xE9B949), rgb(0xE8735A)},  // gold
    {rgb(0x4FB39A), rgb(0xE9B949)},  // jade
    {rgb(0xC5506A), rgb(0x7B5FB0)},  // ruby
};

// Draws both tails from one formula mirrored by side. The left one is centred on x 46, its lower
// end shifted 6 outward, with the notch at y 110 between points at y 122.
void ribbon(Canvas& c, Color color) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64 + side * 18;
        Shape tail = polygon(
            {{x - 13, 70}, {x + 13, 70}, {x + 13 + side * 6, 122}, {x + side * 6, 110}, {x - 13 + side * 6, 122}});
        fillOutlined(c, tail, side < 0 ? color : darker(color, 0.12f), 2);
    }
}

// Paints from the bottom up: shadow, outer disc, rim, inner face, then highlights. It must follow
// ribbon, because the disc hides the flat tops of the tails at y 70.
void medal(Canvas& c, Color metal) {
    c.fill(circle({kMedal.x + 2, kMedal.y + 3}, 46), rgb(0x3A2414, 0.18f));
    c.fill(circle(kMedal, 46), linear({0, 12}, lighter(metal, 0.3f), {0, 104}, darker(metal, 0.15f)));
    c.stroke(circle(kMedal, 45), 3, darker(metal, 0.35f));
    c.fill(circle(kMedal, 35), linear({0, 22}, lighter(metal, 0.45f), {0, 94}, metal));
    c.stroke(circle(kMedal, 35), 2, darker(metal, 0.2f));
    // 24 beads at 15 degree steps close the full circle; radius 40.5 centres them in the band
    // between the inner face at 35 and the edge at 46.
    for (int i = 0; i < 24; ++i) c.fill(circle(onCircle(kMedal, 40.5f, i * 15.0f), 1.6f), withAlpha(white, 0.45f));
    c.fill(arc(kMedal, 39, 200, 260, 4), withAlpha(white, 0.55f));
}

void moneyGlyph(Canvas& c, Color ink) {
    c.fill(polyline({{50, 38}, {64, 56}, {78, 38}}, 7), ink);
    // The stem starts at (64, 56), the point where the two slanted strokes meet, so the three arms
    // join without a gap.
    c.fill(line({64, 56}, {64, 80}, 7), ink);
    c.fill(line({51, 60}, {77, 60}, 5), ink);
    c.fill(line({51, 70}, {77, 70}, 5), ink);
}

void timeGlyph(Canvas& c, Color ink) {
    c.stroke(circle(kMedal, 24), 5, ink);
    for (int i = 0; i < 4; ++i) c.fill(circle(onCircle(kMedal, 17, i * 90.0f), 2.2f), ink);
    // The hands differ in both length and thickness, 14 by 5 and 18 by 4, and the dot drawn last
    // covers their joint.
    c.fill(line(kMedal, onCircle(kMedal, 14, -90), 5), ink);
    c.fill(line(kMedal, onCircle(kMedal, 18, 20), 4), ink);
    c.fill(circle(kMedal, 4), ink);
}

void itemGlyph(Canvas& c, Color ink) {
    c.fill(roundRect(46, 48, 30, 32, 7), ink);
    c.fill(arc({78, 62}, 8, -80, 80, 5), ink);
    c.fill(roundRect(42, 80, 42, 5, 2.5f), ink);
    for (int i = 0; i < 2; ++i)
        c.fill(polyline({{54.0f + i * 10, 42}, {57.0f + i * 10, 36}, {54.0f + i * 10, 30}}, 3), ink);
}

// A game controller: titles released.
void titlesGlyph(Canvas& c, Color ink) {
    c.fill(roundRect(38, 46, 52, 28, 12), ink);
    // Translucent white over the ink looks like an opening, yet the metal behind is not uncovered;
    // these marks must therefore be drawn after the body.
    const Color hole = withAlpha(white, 0.7f);
    c.fill(roundRect(47, 57, 14, 4, 1.5f), hole);
    c.fill(roundRect(52, 52, 4, 14, 1.5f), hole);
    c.fill(circle({76, 55}, 3), hole);
    c.fill(circle({82, 62}, 3), hole);
}

// Three stars: a title's rating.
void ratingGlyph(Canvas& c, Color ink) {
    c.fill(star({64, 48}, 14, 6, 5), ink);
    c.fill(star({45, 70}, 10, 4.5f, 5), ink);
    c.fill(star({83, 70}, 10, 4.5f, 5), ink);
}

// A stack of boxed copies.
void copiesGlyph(Canvas& c, Color ink) {
    // Each row up is inset by 3 on both sides, so the stack narrows but stays centred on x 64: row
    // 0 spans 44 to 84, row 2 spans 50 to 78.
    for (int row = 0; row < 3; ++row)
        c.fill(roundRect(44 + row * 3.0f, 72 - row * 13.0f, 40 - row * 6.0f, 10, 2.5f), ink);
}

// Builds the heart from two overlapping circles and a triangle whose tip is 1.35 r below the
// centre. The overlaps leave no seam because the ink passed in is opaque.
void heart(Canvas& c, Vec at, float r, Color ink) {
    c.fill(circle({at.x - r * 0.55f, at.y}, r * 0.62f), ink);
    c.fill(circle({at.x + r * 0.55f, at.y}, r * 0.62f), ink);
    c.fill(
        polygon({{at.x - r * 1.12f, at.y + r * 0.18f}, {at.x + r * 1.12f, at.y + r * 0.18f}, {at.x, at.y + r * 1.35f}}),
        ink);
}

void fansGlyph(Canvas& c, Color ink) { heart(c, {64, 52}, 19, ink); }

// An office block.
void companyGlyph(Canvas& c, Color ink) {
    c.fill(roundRect(46, 36, 36, 46, 3), ink);
    const Color window = withAlpha(white, 0.7f);
    // The grid is centred on x 64 and its last row ends at y 70, just above the door, which starts
    // at 72.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) c.fill(roundRect(51 + col * 10.0f, 42 + row * 11.0f, 6, 6, 1), window);
    c.fill(roundRect(60, 72, 8, 10, 1), window);
}

void partnerGlyph(Canvas& c, Color ink) {
    heart(c, {54, 52}, 13, ink);
    heart(c, {75, 60}, 13, ink);
}

// An open book: the abilities studied.
void abilitiesGlyph(Canvas& c, Color ink) {
    c.fill(polygon({{40, 44}, {62, 48}, {62, 80}, {40, 76}}), ink);
    c.fill(polygon({{66, 48}, {88, 44}, {88, 76}, {66, 80}}), ink);
}

// Five dots round a crown point: every genre mastered.
void genresGlyph(Canvas& c, Color ink) {
    c.fill(polygon({{42, 76}, {42, 48}, {53, 62}, {64, 42}, {75, 62}, {86, 48}, {86, 76}}), ink);
    // The dots run from x 46 to 82, centred on 64 under the crown.
    for (int i = 0; i < 5; ++i) c.fill(circle({46.0f + i * 9, 84}, 3), ink);
}

}  // namespace

void drawBadge(Canvas& c, BadgeKind kind, int tier) {
    // Tiers count from 1, and values outside the range take the nearest one: 0 gives the first
    // entry, 9 the last.
    const Tier& t = kTiers[std::clamp(tier, 1, 5) - 1];
    ribbon(c, t.ribbon);
    medal(c, t.metal);
    // Deriving the ink from the metal keeps the glyph darker than its background in each tier
    // without a further colour in the table.
    const Color ink = darker(t.metal, 0.55f);
    switch (kind) {
        case BadgeKind::Money: moneyGlyph(c, ink); break;
        case BadgeKind::Time: timeGlyph(c, ink); break;
        case BadgeKind::Item: itemGlyph(c, ink); break;
        case BadgeKind::Titles: titlesGlyph(c, ink); break;
        case BadgeKind::Rating: ratingGlyph(c, ink); break;
        case BadgeKind::Copies: copiesGlyph(c, ink); break;
        case BadgeKind::Fans: fansGlyph(c, ink); break;
        case BadgeKind::Company: companyGlyph(c, ink); break;
        case BadgeKind::Partner: partnerGlyph(c, ink); break;
        case BadgeKind::Abilities: abilitiesGlyph(c, ink); break;
        case BadgeKind::Genres: genresGlyph(c, ink); break;
    }
}

}  // namespace art
