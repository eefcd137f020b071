// The view through the room window, one picture per season (320x200, opaque).
#include <cmath>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

// Lays the opaque base that each season starts with: it covers the whole 320x200 picture and would
// hide anything painted earlier. The gradient reaches its bottom colour at y = 150, not at 200.
void sky(Canvas& c, Color top, Color bottom) { c.fill(rect(0, 0, 320, 200), linear({0, 0}, top, {0, 150}, bottom)); }

// Rolling far hill and near ground; the ground starts around y = groundY.
void ground(Canvas& c, Color far, Color near, float groundY) {
    c.fill(unite(ellipse({70, groundY + 10}, 150, 45), ellipse({270, groundY + 18}, 140, 40)), far);
    // Goes after the far hills so that it overlaps their feet. With groundY = 130 the hills peak
    // at y = 95 and the near mound at 132; the rectangle fills from 155 down past the bottom edge.
    c.fill(unite(rect(0, groundY + 25, 320, 200), ellipse({190, groundY + 30}, 220, 28)), near);
}

// base is the middle of the foot, and height is measured upwards from it. A branch leaves to the
// right at 55% of the height; uniting it with the trunk before filling keeps an outline from
// crossing the fork. Where a crown follows, it hides the flat top.
void trunk(Canvas& c, Vec base, float height, Color color) {
    Shape t = polygon(
        {{base.x - 9, base.y}, {base.x - 4, base.y - height}, {base.x + 4, base.y - height}, {base.x + 9, base.y}});
    Shape branch = line({base.x, base.y - height * 0.55f}, {base.x + 22, base.y - height * 0.9f}, 5);
    fillOutlined(c, unite(t, branch), color, 1.5f);
}

// Leafy crown made of overlapping circles, shaded from dark (back) to light (front).
void crown(Canvas& c, Vec centre, float size, Color color) {
    // Offsets are fractions of size, so the crown scales as a whole. The outer puffs make its
    // half-width equal to size: 0.55 + 0.45 = 1, so size 62 spans 124 units.
    const Vec puffs[] = {{-0.55f, 0.1f}, {0.55f, 0.1f}, {0, -0.45f}, {-0.3f, -0.2f}, {0.35f, -0.25f}, {0, 0.15f}};
    Shape all = circle(centre, size * 0.5f);
    for (Vec p : puffs) all = unite(all, circle({centre.x + p.x * size, centre.y + p.y * size}, size * 0.45f));
    fillOutlined(c, all, color, 2);
    c.fill(circle({centre.x - size * 0.25f, centre.y - size * 0.35f}, size * 0.28f), lighter(color, 0.22f));
}

// Nine tufts alternate between two rows 22 units apart, and (i % 3) * 7 breaks up the even
// spacing. For y = 178 the lower row stands at y = 200, right on the bottom edge.
void grassTufts(Canvas& c, float y, Color color) {
    for (int i = 0; i < 9; ++i) {
        float x = 18 + i * 36 + (i % 3) * 7;
        float yy = y + (i % 2) * 22;
        c.fill(polyline({{x - 5, yy}, {x - 2, yy - 8}, {x, yy}, {x + 3, yy - 9}, {x + 5, yy}}, 2), color);
    }
}

}  // namespace

void drawSpring(Canvas& c) {
    sky(c, rgb(0x8ECDF0), skyLight);
    c.fill(cloud({70, 40}, 70, 30), withAlpha(white, 0.9f));
    c.fill(cloud({245, 60}, 56, 24), withAlpha(white, 0.85f));
    ground(c, rgb(0x9CD38A), rgb(0x74BE62), 130);
    grassTufts(c, 178, darker(leaf, 0.15f));
    trunk(c, {110, 175}, 70, darkWood);
    crown(c, {112, 88}, 62, pink);
    // Blossoms and a few drifting petals.
    const Vec blossoms[] = {{90, 70}, {130, 62}, {150, 92}, {80, 100}, {115, 108}, {100, 82}, {140, 75}, {70, 84}};
    for (Vec b : blossoms) {
        c.fill(star(b, 6, 3, 5), white);
        c.fill(circle(b, 1.8f), mustard);
    }
    const Vec petals[] = {{180, 120}, {200, 95}, {172, 150}, {222, 135}, {60, 150}};
    for (int i = 0; i < 5; ++i) c.fill(rotated(ellipse(petals[i], 4, 2.2f), petals[i], i * 40.0f), rgb(0xF7C3D0));
    // Little flowers in the grass.
    for (int i = 0; i < 7; ++i) {
        Vec f{200.0f + i * 17, 170.0f + (i % 3) * 9};
        c.fill(circle(f, 3.5f), i % 2 ? coral : mustard);
        c.fill(circle(f, 1.3f), white);
    }
}

void drawSummer(Canvas& c) {
    sky(c, rgb(0x2E7FD0), rgb(0x8FD0F5));
    // Big sun with soft rays.
    Vec sun{250, 50};
    c.fill(circle(sun, 44), withAlpha(rgb(0xFFE9A0), 0.35f));
    for (int i = 0; i < 12; ++i)
        c.fill(line(onCircle(sun, 36, i * 30.0f), onCircle(sun, 46, i * 30.0f), 4), rgb(0xFFD766));
    fillOutlined(c, circle(sun, 28), Paint(radial({sun.x - 8, sun.y - 8}, 34, rgb(0xFFF2B0), mustard)), rgb(0xE39B2E),
                 2);
    c.fill(cloud({160, 36}, 64, 26), withAlpha(white, 0.95f));
    // Sea line with sparkles, then the beach grass.
    c.fill(rect(0, 112, 320, 40), linear({0, 112}, rgb(0x2A9DB8), {0, 150}, rgb(0x3E8E86)));
    for (int i = 0; i < 8; ++i)
        c.fill(line({20.0f + i * 40, 122.0f + (i % 3) * 8}, {34.0f + i * 40, 122.0f + (i % 3) * 8}, 2),
               withAlpha(white, 0.7f));
    // The crest at y = 140 overlaps the sea, whose lower edge is at 152, so the grass must come
    // after the water.
    c.fill(unite(rect(0, 160, 320, 40), ellipse({120, 162}, 200, 22)), rgb(0x4FA34D));
    grassTufts(c, 180, darker(leaf, 0.25f));
    trunk(c, {70, 180}, 80, darkWood);
    crown(c, {74, 88}, 66, rgb(0x3F9B45));
}

void drawAutumn(Canvas& c) {
    sky(c, rgb(0xF29A55), rgb(0xFBD79A));
    // Must precede ground(): the disc spans y = 92 to 144, and the far hill, which rises to about
    // 111 here, hides its lower part.
    c.fill(circle({240, 118}, 26), withAlpha(rgb(0xFFF0C0), 0.8f));
    c.fill(cloud({95, 40}, 70, 26), withAlpha(rgb(0xFFE6CC), 0.85f));
    ground(c, rgb(0xC97E45), rgb(0xB5853F), 132);
    grassTufts(c, 180, darker(rgb(0xB5853F), 0.25f));
    trunk(c, {130, 178}, 72, darkWood);
    crown(c, {132, 90}, 62, rgb(0xE0702F));
    const Vec clusters[] = {{150, 104}, {162, 84}, {108, 106}, {96, 80}, {134, 66}, {126, 106}};
    for (int i = 0; i < 6; ++i) c.fill(circle(clusters[i], 8.0f + (i % 3) * 2), i % 2 ? rgb(0xE9A23B) : rgb(0xC9472E));
    // Falling leaves, each turned a different way.
    const Vec leaves[] = {{200, 70}, {226, 100}, {186, 132}, {60, 120}, {250, 150}, {82, 160}, {210, 170}};
    const Color colors[] = {coral, mustard, rgb(0xC9472E)};
    for (int i = 0; i < 7; ++i) {
        Shape leafShape = rotated(ellipse(leaves[i], 7, 3.5f), leaves[i], i * 52.0f);
        fillOutlined(c, leafShape, colors[i % 3], 1.2f);
    }
    // Fallen leaves on the ground.
    for (int i = 0; i < 10; ++i) {
        Vec p{105.0f + i * 9 + (i % 2) * 4, 180.0f + (i % 3) * 3};
        c.fill(rotated(ellipse(p, 5, 2.5f), p, i * 33.0f), colors[i % 3]);
    }
}

void drawWinter(Canvas& c) {
    sky(c, rgb(0xB7C6D6), rgb(0xE4ECF2));
    c.fill(cloud({220, 40}, 80, 30), withAlpha(white, 0.8f));
    ground(c, rgb(0xE6EEF5), rgb(0xFAFCFF), 128);
    c.fill(ellipse({190, 170}, 120, 10), withAlpha(rgb(0xC9D7E6), 0.6f));
    // Bare tree with snow on its branches.
    Vec base{80, 178};
    trunk(c, base, 90, rgb(0x6B4A33));
    // Absolute positions fitted to a trunk at (80, 178) of height 90. They do not follow base, so
    // moving the tree means moving them as well.
    const Vec twigs[][2] = {{{80, 120}, {48, 88}},
                            {{78, 104}, {110, 70}},
                            {{60, 100}, {52, 78}},
                            {{96, 88}, {106, 64}},
                            {{80, 92}, {82, 60}}};
    for (auto& t : twigs) fillOutlined(c, line(t[0], t[1], 4), rgb(0x6B4A33), 1);
    // A second pass, so that no twig is painted over the snow of another. The snow runs from near
    // the tip to the midpoint, 2 units higher: for the first twig from (51.2, 86) to (64, 102).
    for (auto& t : twigs)
        c.fill(line({t[1].x + (t[0].x - t[1].x) * 0.1f, t[1].y - 2}, {(t[0].x + t[1].x) / 2, (t[0].y + t[1].y) / 2 - 2},
                    3),
               white);
    // Snowman.
    Vec sm{220, 160};
    // The snowman's parts are offsets from sm, so it moves as one. The head overlaps the body by 6
    // units, and the scarf painted later covers that joint.
    fillOutlined(c, circle(sm, 24), white, 2);
    fillOutlined(c, circle({sm.x, sm.y - 34}, 16), white, 2);
    c.fill(circle({sm.x - 5, sm.y - 38}, 2), navy);
    c.fill(circle({sm.x + 5, sm.y - 38}, 2), navy);
    c.fill(polygon({{sm.x, sm.y - 34}, {sm.x + 12, sm.y - 31}, {sm.x, sm.y - 30}}), coral);
    c.fill(roundRect(sm.x - 16, sm.y - 24, 32, 6, 3), coral);
    c.fill(rect(sm.x + 6, sm.y - 22, 6, 14), darker(coral, 0.1f));
    fillOutlined(c, rect(sm.x - 10, sm.y - 62, 20, 14), navy, 1);
    c.fill(rect(sm.x - 15, sm.y - 50, 30, 4), navy);
    for (int i = 0; i < 3; ++i) c.fill(circle({sm.x, sm.y - 8.0f + i * 9}, 2), navy);
    // Snowflakes.
    for (int i = 0; i < 26; ++i) {
        // Fixed strides wrapped by fmod scatter the flakes without a random source, so each run
        // gives the same picture. For i = 7, x = 342 wraps to 22 and y = 210 to 60.
        float x = std::fmod(i * 47.0f + 13, 320.0f), y = std::fmod(i * 29.0f + 7, 150.0f);
        c.fill(circle({x, y}, 1.5f + (i % 3)), withAlpha(white, 0.9f));
    }
}

}  // namespace art
