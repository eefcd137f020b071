/*
 * Builds the shared motifs by combining basic shapes, and paints the common base of cover cards
 * and icons. The shape functions touch no canvas; the caller fills what they return.
 * beginCoverCard leaves a clip set on the canvas that endCoverCard removes, so the two must be
 * called in pairs around a card's content.
 */
#include "motifs.h"

#include <vector>

namespace art {

Shape star(Vec c, float outerR, float innerR, int points, float rotationDeg) {
    std::vector<Vec> pts;
    // Even steps are tips, odd ones notches. Five points give ten corners 36 degrees apart,
    // starting at -90, which is up because y grows downwards.
    for (int i = 0; i < points * 2; ++i)
        pts.push_back(onCircle(c, i % 2 == 0 ? outerR : innerR, -90.0f + rotationDeg + 180.0f * i / points));
    return polygon(std::move(pts));
}

Shape heart(Vec c, float size) {
    float r = size * 0.27f;
    Shape lobes =
        unite(circle({c.x - r * 0.95f, c.y - size * 0.14f}, r), circle({c.x + r * 0.95f, c.y - size * 0.14f}, r));
    Shape point = polygon({{c.x - size * 0.49f, c.y - size * 0.06f},
                           {c.x + size * 0.49f, c.y - size * 0.06f},
                           {c.x, c.y + size * 0.42f}});
    return unite(lobes, point);
}

Shape cloud(Vec c, float w, float h) {
    Shape base = roundRect(c.x - w / 2, c.y - h * 0.1f, w, h * 0.6f, h * 0.3f);
    Shape puffs = unite(circle({c.x - w * 0.2f, c.y - h * 0.05f}, h * 0.36f),
                        circle({c.x + w * 0.08f, c.y - h * 0.15f}, h * 0.46f));
    puffs = unite(puffs, circle({c.x + w * 0.3f, c.y + h * 0.02f}, h * 0.3f));
    return unite(base, puffs);
}

Shape bolt(Vec c, float w, float h) {
    auto p = [&](float fx, float fy) { return Vec{c.x + w * (fx - 0.5f), c.y + h * (fy - 0.5f)}; };
    return polygon(
        {p(0.62f, 0.0f), p(0.08f, 0.58f), p(0.45f, 0.58f), p(0.32f, 1.0f), p(0.92f, 0.38f), p(0.55f, 0.38f)});
}

namespace {
const Shape& coverCardShape() {
    // Built on the first call, then shared by fill, clip and rim so their edges coincide.
    static const Shape card = roundRect(8, 8, 240, 240, 36);
    return card;
}
}  // namespace

void beginCoverCard(Canvas& c, Color top, Color bottom) {
    c.fill(coverCardShape(), linear({0, 8}, top, {0, 248}, bottom));
    c.setClip(coverCardShape());
    c.fill(circle({90, 80}, 120), withAlpha(rgb(0xFFFFFF), 0.08f));
}

void endCoverCard(Canvas& c, Color rim) {
    // The clip goes first, so it cannot cut the rim stroke.
    c.setClip(std::nullopt);
    c.stroke(coverCardShape(), 4, rim);
}

void iconDisc(Canvas& c, Color color) {
    const Vec centre{48, 48};
    c.fill(circle({48, 50}, 44), rgb(0x3A2414, 0.18f));
    c.fill(circle(centre, 44), linear({0, 4}, lighter(color, 0.12f), {0, 92}, darker(color, 0.08f)));
    c.stroke(circle(centre, 43), 2.5f, darker(color, 0.3f));
}

}  // namespace art
