// Genre cover cards (256x256): a rounded card, opaque inside, with one big emblem.
#include <cmath>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
using namespace palette;

void drawRolePlaying(Canvas& c) {
    beginCoverCard(c, rgb(0x3E6F8E), navy);
    // Sword behind the shield, pointing up-right.
    Vec pivot{128, 128};
    // The sword parts are laid out upright and turned by the same angle about the same pivot,
    // which keeps them aligned. The blade tip at (128, 2) ends up near (217, 39). A part added to
    // the sword needs the same rotation.
    const float tilt = 45;
    Shape blade = polygon({{119, 176}, {119, 20}, {128, 2}, {137, 20}, {137, 176}});
    fillOutlined(c, rotated(blade, pivot, tilt), rgb(0xE3E8EE), 2.5f);
    c.fill(rotated(rect(127, 20, 3, 150), pivot, tilt), rgb(0xB8C2CC));
    fillOutlined(c, rotated(roundRect(94, 172, 68, 14, 7), pivot, tilt), mustard, 2.5f);
    fillOutlined(c, rotated(roundRect(121, 184, 14, 34, 4), pivot, tilt), darkWood, 2);
    fillOutlined(c, rotated(circle({128, 224}, 9), pivot, tilt), mustard, 2);
    // Heater shield with a cross emblem.
    Shape shield = unite(roundRect(62, 78, 100, 58, 12), polygon({{62, 126}, {162, 126}, {112, 210}}));
    dropShadow(c, shield, 5, 6, 0.25f);
    fillOutlined(c, shield, coral, 3);
    Shape inner = unite(roundRect(74, 90, 76, 46, 8), polygon({{74, 128}, {150, 128}, {112, 192}}));
    c.stroke(inner, 4, mustard);
    // Both bars are centred on x 112, the axis of the shield.
    c.fill(rect(106, 98, 12, 80), cream);
    c.fill(rect(86, 116, 52, 12), cream);
    endCoverCard(c, darker(navy, 0.3f));
}

void drawShooting(Canvas& c) {
    beginCoverCard(c, rgb(0x49A39A), rgb(0x2C6B66));
    Vec centre{128, 128};
    dropShadow(c, circle(centre, 86), 5, 6, 0.25f);
    const Color rings[] = {cream, coral, cream, coral, cream};
    // Radii fall from 86 through 69, 52 and 35 to 18. The largest disc comes first, since each
    // later one covers the middle and leaves only a ring visible; the colour list needs one entry
    // per disc.
    for (int i = 0; i < 5; ++i) c.fill(circle(centre, 86.0f - i * 17), rings[i]);
    c.stroke(circle(centre, 86), 3, darker(coral, 0.3f));
    // Crosshair on top of the target.
    Color sight = navy;
    c.stroke(circle(centre, 54), 6, sight);
    for (int i = 0; i < 4; ++i) {
        float deg = i * 90.0f;
        // Each arm starts at 30, leaving a gap round the centre dot of radius 8, and ends 18
        // beyond the target's edge.
        c.fill(line(onCircle(centre, 30, deg), onCircle(centre, 104, deg), 7), sight);
    }
    c.fill(circle(centre, 8), sight);
    endCoverCard(c, darker(teal, 0.4f));
}

void drawAction(Canvas& c) {
    beginCoverCard(c, rgb(0xF08A5D), rgb(0xC9473A));
    Vec centre{128, 128};
    // Speed lines radiating out behind the burst.
    for (int i = 0; i < 16; ++i) {
        // 16 steps of 22.5 degrees fill the circle; the offset of 11 turns the lines by about half
        // a step.
        float deg = i * 22.5f + 11;
        c.fill(line(onCircle(centre, 104, deg), onCircle(centre, 150, deg), 6), withAlpha(cream, 0.35f));
    }
    Shape burst = star(centre, 100, 62, 12, 8);
    dropShadow(c, burst, 5, 6, 0.2f);
    fillOutlined(c, burst, mustard, 3);
    c.fill(star(centre, 72, 48, 12, 8), rgb(0xF7D774));
    Shape zap = bolt(centre, 92, 132);
    // The overload with a separate rim colour is used here, as the shorter one would outline the
    // bolt in a darkened cream instead of navy.
    fillOutlined(c, zap, Paint(cream), navy, 5);
    endCoverCard(c, darker(coral, 0.4f));
}

void drawRacing(Canvas& c) {
    beginCoverCard(c, rgb(0x8ED0EE), rgb(0xCDEBF7));
    // Road with dashed centre line.
    c.fill(rect(0, 180, 256, 80), rgb(0x5A6275));
    // Dashes start every 56 pixels; the fifth runs from 234 to 264 and is cut off by fill at the
    // canvas edge.
    for (int i = 0; i < 5; ++i) c.fill(rect(10.0f + i * 56, 210, 30, 6), cream);
    // Checkered flag waving on a pole.
    c.fill(line({58, 30}, {58, 130}, 5), darkWood);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            float x = 60.0f + col * 14, y = 32.0f + row * 12;
            // w0 and w1 are the wave heights at the left and right side of a column. One column's
            // w1 equals the next one's w0, so the squares meet without gaps: column 0 goes from 0
            // to about 4.7, and column 1 starts at 4.7.
            float w0 = 6 * std::sin(col * 0.9f), w1 = 6 * std::sin((col + 1) * 0.9f);
            Color sq = (row + col) % 2 ? navy : white;
            c.fill(polygon({{x, y + w0}, {x + 14, y + w1}, {x + 14, y + 12 + w1}, {x, y + 12 + w0}}), sq);
        }
    // Low race car seen from the side.
    Shape body = unite(roundRect(30, 150, 196, 36, 16), polygon({{86, 152}, {112, 120}, {160, 120}, {184, 152}}));
    body = unite(body, polygon({{196, 150}, {226, 132}, {232, 132}, {228, 156}}));
    dropShadow(c, body, 0, 10, 0.2f);
    fillOutlined(c, body, coral, 3);
    c.fill(polygon({{118, 126}, {156, 126}, {172, 150}, {104, 150}}), rgb(0xBFE6F5));
    c.fill(rect(30, 166, 196, 7), cream);
    fillOutlined(c, circle({70, 158}, 13), cream, 2);
    c.fill(line({65, 152}, {70, 150}, 3), navy);
    c.fill(line({70, 150}, {70, 166}, 3), navy);
    // The wheels come after the body because their tops at y 166 overlap its lower edge at 186.
    for (float x : {72.0f, 188.0f}) {
        fillOutlined(c, circle({x, 188}, 22), navy, 2);
        c.fill(circle({x, 188}, 9), rgb(0xC9CED6));
    }
    endCoverCard(c, darker(skyDay, 0.45f));
}

}  // namespace art
