// HUD and menu icons (96x96): a cream pictogram on a coloured disc.
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

// Middle of the 96-pixel picture.
constexpr Vec kCentre{48, 48};
constexpr Color kGlyph = kIconGlyph;

// Called first by each icon below, since later fills go on top of it. Details drawn in the disc's
// own colour then look like holes in the pictogram.
void disc(Canvas& c, Color color) { iconDisc(c, color); }

}  // namespace

void drawIconMoney(Canvas& c) {
    disc(c, rgb(0xE0A93A));
    // The ring is partly transparent so that it stays weaker than the symbol inside it.
    c.stroke(circle(kCentre, 32), 3, withAlpha(kGlyph, 0.6f));
    c.fill(polyline({{33, 26}, {48, 46}, {63, 26}}, 7), kGlyph);
    c.fill(line({48, 46}, {48, 72}, 7), kGlyph);
    c.fill(line({35, 50}, {61, 50}, 5), kGlyph);
    c.fill(line({35, 61}, {61, 61}, 5), kGlyph);
}

void drawIconFans(Canvas& c) {
    disc(c, coral);
    c.fill(heart({48, 52}, 54), kGlyph);
}

void drawIconCalendar(Canvas& c) {
    disc(c, teal);
    c.fill(roundRect(24, 28, 48, 44, 7), kGlyph);
    c.fill(roundRect(24, 28, 48, 13, 6), coral);
    // Squares off the lower rounded corners of the header above, so the coral band ends in a
    // straight edge at y 41.
    c.fill(rect(24, 36, 48, 5), coral);
    for (float x : {35.0f, 61.0f}) c.fill(line({x, 22}, {x, 32}, 5), kGlyph);
    // The remainder picks the column and the quotient the row: i = 4 gives column 1, row 1, at
    // (44, 59).
    for (int i = 0; i < 6; ++i) c.fill(roundRect(31.0f + (i % 3) * 13, 47.0f + (i / 3) * 12, 8, 7, 2), teal);
}

void drawIconStamina(Canvas& c) {
    disc(c, rgb(0xE39B2E));
    c.fill(bolt(kCentre, 40, 60), kGlyph);
}

void drawIconSpeed(Canvas& c) {
    disc(c, teal);
    c.fill(polygon({{24, 30}, {48, 48}, {24, 66}}), kGlyph);
    // The second triangle's base lies at x 48, where the first one's tip ends, so the arrows
    // touch.
    c.fill(polygon({{48, 30}, {72, 48}, {48, 66}}), kGlyph);
}

void drawIconDevelop(Canvas& c) {
    disc(c, navy);
    c.fill(polyline({{36, 32}, {22, 48}, {36, 64}}, 7), kGlyph);
    c.fill(polyline({{60, 32}, {74, 48}, {60, 64}}, 7), kGlyph);
    c.fill(line({53, 28}, {43, 68}, 6), mustard);
}

void drawIconShop(Canvas& c) {
    disc(c, coral);
    // The handle's ends fall at x 37 and 59 on the bag's top edge at y 38; the bag is filled next
    // and covers what reaches below it.
    c.fill(arc({48, 38}, 11, 180, 360, 5), kGlyph);
    c.fill(polygon({{26, 38}, {70, 38}, {74, 72}, {22, 72}}), kGlyph);
    c.fill(circle({38, 46}, 3), coral);
    c.fill(circle({58, 46}, 3), coral);
}

void drawIconStudy(Canvas& c) {
    disc(c, leaf);
    c.fill(polygon({{20, 32}, {46, 36}, {46, 70}, {20, 66}}), kGlyph);
    c.fill(polygon({{50, 36}, {76, 32}, {76, 66}, {50, 70}}), kGlyph);
    for (int i = 0; i < 3; ++i) {
        float y = 44.0f + i * 7;
        // The text lines tilt by 2 over 14 pixels, close to the slope of the page edges, and are
        // mirrored on the right page so both lean toward the spine.
        c.fill(line({26, y - 1}, {40, y + 1}, 2), leaf);
        c.fill(line({56, y + 1}, {70, y - 1}, 2), leaf);
    }
}

void drawIconCompany(Canvas& c) {
    disc(c, navy);
    c.fill(rect(28, 24, 30, 50), kGlyph);
    c.fill(rect(58, 40, 14, 34), lighter(navy, 0.6f));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) c.fill(rect(34.0f + col * 11, 30.0f + row * 10, 7, 6), navy);
    c.fill(rect(22, 72, 54, 4), kGlyph);
}

void drawIconPartner(Canvas& c) {
    disc(c, rgb(0xE5738F));
    c.fill(heart({38, 46}, 36), kGlyph);
    // A heart in the disc's colour, larger than the one that follows, cuts a gap round the front
    // heart where it overlaps the back one. Its colour has to match the disc.
    c.fill(heart({60, 56}, 36), rgb(0xE5738F));
    c.fill(heart({60, 56}, 30), kGlyph);
}

void drawIconWorks(Canvas& c) {
    disc(c, rgb(0xE0A93A));
    c.fill(arc({32, 38}, 9, 90, 270, 5), kGlyph);
    c.fill(arc({64, 38}, 9, -90, 90, 5), kGlyph);
    // The ellipse reaches from y -2 to 58; cutting it at y 24 leaves a bowl with a flat rim.
    c.fill(intersect(ellipse({48, 28}, 18, 30), rect(20, 24, 56, 34)), kGlyph);
    c.fill(rect(44, 54, 8, 10), kGlyph);
    c.fill(roundRect(34, 62, 28, 10, 3), kGlyph);
    c.fill(star({48, 38}, 8, 3.5f, 5), rgb(0xE0A93A));
}

void drawIconAchievements(Canvas& c) {
    disc(c, teal);
    c.fill(polygon({{34, 18}, {46, 18}, {54, 44}, {44, 46}}), coral);
    c.fill(polygon({{62, 18}, {50, 18}, {42, 44}, {52, 46}}), mustard);
    // The medal is drawn after the ribbons: its top at y 38 hides their lower ends at 44 to 46.
    c.fill(circle({48, 58}, 20), kGlyph);
    c.fill(star({48, 58}, 13, 5.5f, 5), mustard);
}

void drawIconInventory(Canvas& c) {
    disc(c, wood);
    c.fill(rect(24, 40, 48, 34), kGlyph);
    c.fill(rect(20, 28, 56, 13), kGlyph);
    c.fill(rect(24, 41, 48, 3), wood);
    // The tape goes last so that it runs across both the lid and the seam below it.
    c.fill(rect(42, 28, 12, 24), mustard);
}

void drawIconLock(Canvas& c) {
    disc(c, navy);
    c.fill(arc({48, 42}, 13, 180, 360, 7), kGlyph);
    // Straight legs extend the shackle from y 42 to 48; the body, starting at 46 and drawn later,
    // hides their ends.
    c.fill(line({35, 42}, {35, 48}, 7), kGlyph);
    c.fill(line({61, 42}, {61, 48}, 7), kGlyph);
    c.fill(roundRect(26, 46, 44, 32, 6), kGlyph);
    c.fill(circle({48, 58}, 5), navy);
    c.fill(rect(46, 58, 4, 10), navy);
}

void drawIconVideo(Canvas& c) {
    disc(c, coral);
    c.fill(roundRect(20, 26, 56, 44, 10), kGlyph);
    // The triangle's centroid is at about x 47.3, close to the centre at 48, so the sign looks
    // balanced.
    c.fill(polygon({{41, 36}, {41, 60}, {60, 48}}), coral);
}

void drawIconPermit(Canvas& c) {
    disc(c, teal);
    c.fill(polygon({{26, 18}, {58, 18}, {70, 30}, {70, 76}, {26, 76}}), kGlyph);
    // The folded corner lies inside the page, against the slanted edge from (58, 18) to (70, 30).
    c.fill(polygon({{58, 18}, {58, 30}, {70, 30}}), lighter(teal, 0.5f));
    // The first line is shorter and ends at x 53, which keeps it clear of the fold starting at 58.
    for (int i = 0; i < 3; ++i) c.fill(roundRect(33, 30.0f + i * 9, i == 0 ? 20 : 28, 4, 2), teal);
    c.stroke(circle({56, 62}, 10), 4, coral);
    c.fill(star({56, 62}, 6, 2.6f, 5), coral);
}

void drawIconMenu(Canvas& c) {
    disc(c, navy);
    // The bars are 16 apart, with the middle one on the centre line.
    for (float y : {32.0f, 48.0f, 64.0f}) c.fill(line({30, y}, {66, y}, 7), kGlyph);
}

void drawIconClose(Canvas& c) {
    disc(c, coral);
    c.fill(line({32, 32}, {64, 64}, 10), kGlyph);
    c.fill(line({64, 32}, {32, 64}, 10), kGlyph);
}

// A ledger page with a rising chart line: the finances overview.
void drawIconFinances(Canvas& c) {
    disc(c, teal);
    c.fill(roundRect(24, 22, 48, 54, 7), kGlyph);
    for (int i = 0; i < 3; ++i) c.fill(rect(31, 62.0f - i * 11, 34, 2), withAlpha(teal, 0.35f));
    for (int i = 0; i < 4; ++i) {
        const float h = 8.0f + i * 7;
        // Subtracting the height from 68 puts all bars on one baseline while they grow from 8 to
        // 29; the last and tallest is coral.
        c.fill(roundRect(31.0f + i * 9, 68 - h, 6, h, 2), i == 3 ? coral : teal);
    }
    c.fill(polyline({{31, 46}, {44, 38}, {53, 42}, {66, 28}}, 3.5f), mustard);
}

// A warning triangle: the bankruptcy countdown.
void drawIconWarning(Canvas& c) {
    disc(c, rgb(0xD11F20));
    c.fill(polygon({{48, 20}, {76, 70}, {20, 70}}), kGlyph);
    // Starting at 44.5 with width 7 centres the stroke on x 48, and a radius of half the width
    // makes its ends round.
    c.fill(roundRect(44.5f, 36, 7, 20, 3.5f), rgb(0xD11F20));
    c.fill(circle({48, 62}, 4), rgb(0xD11F20));
}

}  // namespace art
