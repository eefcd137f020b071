// Logos of the four publishing platforms (128x128, transparent).
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {

using namespace palette;

void drawPlatformA(Canvas& c) {
    // Round penguin face: dark head, white face mask, beak and blush.
    dropShadow(c, circle({64, 66}, 56), 0, 3, 0.18f);
    fillOutlined(c, circle({64, 64}, 56), navy, 3);
    Shape face = unite(ellipse({48, 72}, 28, 32), ellipse({80, 72}, 28, 32));
    c.fill(intersect(face, circle({64, 64}, 52)), white);
    for (float x : {48.0f, 80.0f}) {
        c.fill(circle({x, 62}, 7.5f), navy);
        c.fill(circle({x + 2.5f, 59.5f}, 2.5f), white);
        c.fill(ellipse({x + (x < 64 ? -12.0f : 12.0f), 82}, 7, 4.5f), withAlpha(pink, 0.9f));
    }
    fillOutlined(c, polygon({{54, 76}, {74, 76}, {64, 90}}), rgb(0xF2A33A), 2);
}

void drawPlatformB(Canvas& c) {
    // Orange fruit with a leaf and a stem.
    Vec centre{64, 70};
    dropShadow(c, circle(centre, 50), 0, 4, 0.18f);
    fillOutlined(c, circle(centre, 50), Paint(radial({48, 54}, 62, rgb(0xFFB65C), rgb(0xEE7D22))), rgb(0xB85A17), 3);
    c.fill(ellipse({46, 50}, 12, 8), withAlpha(white, 0.35f));
    for (int i = 0; i < 6; ++i) c.fill(circle({70.0f + (i % 3) * 9, 88.0f + (i / 3) * 8}, 1.4f), rgb(0xD9661A));
    fillOutlined(c, line({64, 22}, {66, 10}, 5), darkWood, 1.5f);
    Vec leafAt{82, 16};
    fillOutlined(c, rotated(ellipse(leafAt, 16, 7), leafAt, -20), leaf, 2);
    c.fill(rotated(line({70, 16}, {94, 16}, 1.6f), leafAt, -20), darker(leaf, 0.25f));
}

void drawPlatformC(Canvas& c) {
    // Storm cloud with a bolt striking out of it.
    Shape storm = cloud({64, 50}, 104, 64);
    dropShadow(c, storm, 0, 4, 0.2f);
    fillOutlined(c, storm, Paint(linear({0, 18}, rgb(0x7D8AA3), {0, 84}, rgb(0x4A5670))), navy, 3);
    c.fill(ellipse({46, 40}, 14, 8), withAlpha(white, 0.2f));
    fillOutlined(c, bolt({66, 90}, 42, 64), Paint(mustard), rgb(0xB9841E), 3);
    for (float x : {28.0f, 100.0f}) c.fill(line({x, 84}, {x - 6, 100}, 4), rgb(0x7FB5E0));
}

void drawPlatformD(Canvas& c) {
    // Valve wheel: a toothed gear ring with three spokes and a hub.
    Vec centre{64, 64};
    Shape teeth = circle(centre, 46);
    for (int i = 0; i < 10; ++i) teeth = unite(teeth, rotated(roundRect(58, 6, 12, 20, 3), centre, i * 36.0f));
    Shape wheel = subtract(teeth, circle(centre, 30));
    dropShadow(c, wheel, 0, 3, 0.2f);
    fillOutlined(c, wheel, Paint(linear({0, 6}, rgb(0x4F6A8A), {0, 122}, navy)), darker(navy, 0.4f), 3);
    for (int i = 0; i < 3; ++i)
        fillOutlined(c, line(centre, onCircle(centre, 32, -90.0f + i * 120), 9), rgb(0x9FB3C8), 2);
    fillOutlined(c, circle(centre, 13), rgb(0x9FB3C8), 2.5f);
    c.fill(circle(centre, 5), navy);
}

}  // namespace art
