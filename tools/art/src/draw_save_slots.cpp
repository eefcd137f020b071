// The pictures of the menu's save slots (160x160): a save disk for a game, an outline with a plus for an empty
// slot, a cracked disk with a warning for a save that cannot be read.
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

constexpr float kX = 24, kY = 20, kSize = 112, kCut = 18;

// The disk's outline: a rounded square with its top-right corner cut off.
Shape diskBody() {
    const Shape square = roundRect(kX, kY, kSize, kSize, 12);
    return subtract(square,
                    polygon({{kX + kSize - kCut, kY - 2}, {kX + kSize + 2, kY - 2}, {kX + kSize + 2, kY + kCut}}));
}

// The metal shutter at the top and the paper label below it.
void diskParts(Canvas& c, Color metal, Color label, const Shape& clip) {
    c.setClip(clip);
    fillOutlined(c, roundRect(kX + 28, kY - 4, 54, 40, 5), metal);
    c.fill(roundRect(kX + 60, kY + 6, 12, 22, 3), darker(metal, 0.35f));
    fillOutlined(c, roundRect(kX + 14, kY + 56, kSize - 28, 48, 6), label);
    c.setClip(std::nullopt);
}

}  // namespace

void drawSlotPlayed(Canvas& c) {
    const Shape body = diskBody();
    dropShadow(c, body, 4, 5);
    fillOutlined(c, body, linear({0, kY}, lighter(navy, 0.12f), {0, kY + kSize}, navy), darker(navy, 0.3f), 3);
    diskParts(c, rgb(0xC9CDD6), cream, body);
    c.fill(rect(kX + 14, kY + 56, kSize - 28, 9), coral);
    c.fill(star({kX + 34, kY + 84}, 11, 5, 5), mustard);
    for (float y : {78.0f, 90.0f}) c.fill(line({kX + 52, kY + y}, {kX + 84, kY + y}, 4), withAlpha(navy, 0.55f));
}

void drawSlotEmpty(Canvas& c) {
    const Color ink = rgb(0xB39E84);
    c.fill(diskBody(), withAlpha(ink, 0.16f));
    // A dashed rim: short strokes along the straight edges.
    for (float t = kX + 16; t + 10 <= kX + kSize - 14; t += 18) {
        c.fill(line({t, kY + kSize}, {t + 10, kY + kSize}, 4), ink);
        c.fill(line({kX, t}, {kX, t + 10}, 4), ink);
    }
    for (float t = kX + 16; t + 10 <= kX + kSize - kCut - 6; t += 18) c.fill(line({t, kY}, {t + 10, kY}, 4), ink);
    for (float t = kY + kCut + 8; t + 10 <= kY + kSize - 14; t += 18)
        c.fill(line({kX + kSize, t}, {kX + kSize, t + 10}, 4), ink);
    const Vec centre{kX + kSize / 2, kY + kSize / 2};
    fillOutlined(c, circle(centre, 26), teal, 2);
    c.fill(line({centre.x - 12, centre.y}, {centre.x + 12, centre.y}, 6), cream);
    c.fill(line({centre.x, centre.y - 12}, {centre.x, centre.y + 12}, 6), cream);
}

void drawSlotBroken(Canvas& c) {
    const Color grey = rgb(0x9C918A);
    const Shape crack = polyline(
        {{kX + 40, kY - 4}, {kX + 58, kY + 34}, {kX + 44, kY + 60}, {kX + 70, kY + 88}, {kX + 58, kY + kSize + 4}}, 6);
    const Shape body = subtract(diskBody(), crack);
    dropShadow(c, body, 4, 5);
    fillOutlined(c, body, linear({0, kY}, lighter(grey, 0.1f), {0, kY + kSize}, grey), darker(grey, 0.3f), 3);
    diskParts(c, rgb(0xC4BDB6), rgb(0xE8DFD2), body);
    for (float y : {80.0f, 92.0f}) c.fill(line({kX + 22, kY + y}, {kX + 86, kY + y}, 4), withAlpha(grey, 0.7f));
    // The warning sign in the lower right corner.
    const Shape sign = polygon({{126, 96}, {150, 140}, {102, 140}});
    dropShadow(c, sign, 2, 3, 0.25f);
    fillOutlined(c, sign, rgb(0xD1463A), 2);
    c.fill(line({126, 110}, {126, 125}, 5), cream);
    c.fill(circle({126, 133}, 3.2f), cream);
}

}  // namespace art
