// Inventory items (256x256, transparent): coffee, instant noodles, a towel, an electric fan, cold medicine.
#include <cmath>
#include <vector>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

// Called before the item itself so the item covers the shadow's middle. The height follows the
// width: rx 86 gives a vertical radius of about 12.
void floorShadow(Canvas& c, float cx, float y, float rx) {
    c.fill(ellipse({cx, y}, rx, rx * 0.14f), rgb(0x3A2414, 0.16f));
}

// A rising wisp of steam starting at `base`.
void steam(Canvas& c, Vec base, float phase) {
    // 17 points climb 57.6 pixels in total while the sine sways them by up to 7 to either side;
    // phase shifts the sway so that neighbouring wisps differ.
    std::vector<Vec> wisp;
    for (int k = 0; k <= 16; ++k) wisp.push_back({base.x + 7 * std::sin(k * 0.55f + phase), base.y - k * 3.6f});
    c.fill(polyline(wisp, 6), rgb(0xB9A48F, 0.75f));
}

}  // namespace

void drawCoffee(Canvas& c) {
    floorShadow(c, 120, 226, 86);
    // Saucer, mug with a round handle, dark coffee and its crema.
    fillOutlined(c, ellipse({120, 214}, 92, 18), cream, 3);
    c.fill(ellipse({120, 210}, 60, 9), darker(cream, 0.1f));
    // The handle precedes the mug, whose right side at x 184 then covers the ends of the arc.
    fillOutlined(c, arc({176, 150}, 26, -80, 80, 14), coral, 3);
    // The added rectangle is 40 high, more than the corner radius of 26, so the top corners become
    // square and only the bottom stays round.
    Shape mug = unite(roundRect(56, 104, 128, 104, 26), rect(56, 104, 128, 40));
    fillOutlined(c, mug, coral, 3.5f);
    c.fill(roundRect(68, 140, 14, 52, 7), withAlpha(white, 0.28f));
    fillOutlined(c, ellipse({120, 106}, 64, 16), lighter(coral, 0.35f), 3);
    c.fill(ellipse({120, 108}, 54, 11), rgb(0x5A3420));
    c.fill(ellipse({112, 106}, 24, 4), rgb(0xB9804E, 0.8f));
    c.fill(heart({120, 168}, 34), withAlpha(cream, 0.9f));
    // The wisps stand at x 96, 120 and 144, centred over the mug, each 1.7 radians further along
    // the wave.
    for (int i = 0; i < 3; ++i) steam(c, {96.0f + i * 24, 86}, i * 1.7f);
}

void drawInstantNoodles(Canvas& c) {
    floorShadow(c, 128, 228, 80);
    // Paper cup with a red band, the lid half peeled back and a fork stuck in.
    Shape cup = polygon({{58, 72}, {198, 72}, {180, 222}, {76, 222}});
    fillOutlined(c, cup, cream, 3.5f);
    // Intersecting a full-width strip with the cup makes the band follow the slanted sides, with
    // no need to work out its corners.
    c.fill(intersect(cup, rect(0, 118, 256, 56)), coral);
    c.fill(intersect(cup, rect(0, 124, 256, 6)), withAlpha(white, 0.7f));
    c.fill(intersect(cup, rect(0, 162, 256, 6)), withAlpha(white, 0.7f));
    c.fill(circle({128, 146}, 17), mustard);
    c.fill(polyline({{118, 142}, {124, 150}, {132, 140}, {138, 150}}, 3.5f), coral);
    c.fill(polygon({{70, 90}, {84, 90}, {90, 210}, {82, 210}}), withAlpha(white, 0.35f));
    fillOutlined(c, ellipse({128, 72}, 72, 14), rgb(0xF2D58C), 3);
    for (int i = 0; i < 5; ++i) {
        std::vector<Vec> wave;
        // Each noodle runs from x 72 to 191. Adding i both lowers it by 2.5 and shifts its wave,
        // so the five strands do not run parallel.
        for (int k = 0; k <= 14; ++k) wave.push_back({72.0f + k * 8.5f, 70.0f + i * 2.5f + 3 * std::sin(k * 1.2f + i)});
        c.fill(polyline(wave, 2.5f), rgb(0xE0B060));
    }
    fillOutlined(c, rotated(roundRect(128, 22, 96, 36, 8), {128, 58}, -24), rgb(0xE8E2D6), 3);
    // Uses the same pivot and angle as the lid; otherwise the stripe would slide off it.
    c.fill(rotated(rect(150, 34, 50, 6), {128, 58}, -24), coral);
    fillOutlined(c, line({86, 76}, {68, 34}, 8), rgb(0xCFD6DC), 2);
    fillOutlined(c, roundRect(56, 26, 26, 12, 5), rgb(0xCFD6DC), 1.5f);
    for (int i = 0; i < 3; ++i) fillOutlined(c, line({60.0f + i * 9, 28}, {56.0f + i * 9, 8}, 4), rgb(0xCFD6DC), 1.5f);
}

void drawTowel(Canvas& c) {
    floorShadow(c, 128, 222, 96);
    // Two folded towels stacked, striped near their ends.
    const Color towels[] = {teal, pink};
    for (int i = 0; i < 2; ++i) {
        // The lower towel is drawn first at y 150. The upper one at y 88 ends at 152, so it
        // overlaps the lower by 2 pixels and leaves no gap.
        const float y = 150.0f - i * 62;
        const Color t = towels[i];
        Shape body = roundRect(40 + i * 10.0f, y, 176 - i * 20.0f, 64, 18);
        fillOutlined(c, body, t, 3.5f);
        c.fill(intersect(body, rect(0, y + 8, 256, 8)), withAlpha(white, 0.55f));
        c.fill(intersect(body, rect(0, y + 22, 256, 4)), withAlpha(white, 0.55f));
        c.fill(roundRect(48 + i * 10.0f, y + 40, 150 - i * 20.0f, 10, 5), darker(t, 0.12f));
        // The fold: a rounded end on the right.
        fillOutlined(c, roundRect(196 - i * 10.0f, y + 4, 22, 56, 11), lighter(t, 0.15f), 2.5f);
    }
}

void drawElectricFan(Canvas& c) {
    floorShadow(c, 128, 232, 70);
    // Base, neck, the cage with three blades behind it.
    fillOutlined(c, ellipse({128, 218}, 62, 16), navy, 3);
    fillOutlined(c, roundRect(118, 140, 20, 80, 8), lighter(navy, 0.3f), 2.5f);
    for (int i = 0; i < 3; ++i) c.fill(circle({100.0f + i * 28, 216}, 4), mustard);
    Vec hub{128, 100};
    fillOutlined(c, circle(hub, 84), withAlpha(skyLight, 0.85f), 3);
    for (int i = 0; i < 3; ++i) {
        // The blade is laid out above the hub and then turned to 15, 135 or 255 degrees. It
        // reaches 78 from the hub, inside the cage at 84, and its inner end is later hidden by the
        // hub disc.
        Shape blade = rotated(ellipse({hub.x, hub.y - 38}, 22, 40), hub, i * 120.0f + 15);
        fillOutlined(c, blade, teal, 2.5f);
    }
    // The wires start at the hub's radius of 18, and hub and outer ring are drawn after them to
    // cover both ends.
    for (int i = 0; i < 12; ++i)
        c.fill(line(onCircle(hub, 18, i * 30.0f), onCircle(hub, 82, i * 30.0f), 2), withAlpha(navy, 0.55f));
    c.stroke(circle(hub, 50), 2, withAlpha(navy, 0.45f));
    c.stroke(circle(hub, 84), 6, navy);
    fillOutlined(c, circle(hub, 18), coral, 2.5f);
    c.fill(circle({hub.x - 5, hub.y - 5}, 5), withAlpha(white, 0.5f));
}

void drawColdMedicine(Canvas& c) {
    floorShadow(c, 128, 226, 100);
    // A medicine box with a red cross, a blister strip and a capsule in front.
    Shape box = roundRect(34, 58, 132, 156, 12);
    fillOutlined(c, box, white, 3.5f);
    c.fill(intersect(box, rect(0, 58, 256, 36)), teal);
    c.fill(roundRect(44, 66, 70, 8, 4), withAlpha(white, 0.7f));
    c.fill(roundRect(86, 116, 28, 76, 5), coral);
    c.fill(roundRect(62, 140, 76, 28, 5), coral);
    Shape strip = rotated(roundRect(146, 92, 70, 120, 12), {180, 152}, 10);
    fillOutlined(c, strip, rgb(0xD9DEE3), 3);
    for (int i = 0; i < 6; ++i) {
        Vec p{164.0f + (i % 2) * 32, 116.0f + (i / 2) * 36};
        // Turns the centre of a pill about (180, 152) by 0.1745 radians, which is the strip's 10
        // degrees, so the pills stay in rows along it. The first goes from (164, 116) to about
        // (170.5, 113.8). Angle and pivot must match those of the strip.
        Vec q = {180 + (p.x - 180) * std::cos(0.1745f) - (p.y - 152) * std::sin(0.1745f),
                 152 + (p.x - 180) * std::sin(0.1745f) + (p.y - 152) * std::cos(0.1745f)};
        // The last pocket is grey instead of yellow and so looks empty.
        fillOutlined(c, circle(q, 11), i == 5 ? rgb(0xC4CBD2) : mustard, 2);
    }
    Shape capsule = rotated(roundRect(150, 198, 70, 28, 14), {185, 212}, -20);
    fillOutlined(c, capsule, coral, 2.5f);
    // The rectangle begins at x 185, the capsule's middle, and shares its rotation, so exactly one
    // half turns white.
    c.fill(intersect(capsule, rotated(rect(185, 190, 40, 44), {185, 212}, -20)), white);
    // The white half was painted over part of the rim, so the same outline is drawn once more.
    c.stroke(capsule, 2.5f, darker(coral, 0.3f));
}

}  // namespace art
