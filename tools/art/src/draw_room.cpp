// The room on the main screen: wall and floor, window frame, furniture and the developer.
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

constexpr float kFloorTop = 376;  // where the wall meets the floor in the background

}  // namespace

void drawRoomBackground(Canvas& c) {
    // Cream wallpaper with soft vertical stripes.
    c.fill(rect(0, 0, 880, kFloorTop), linear({0, 0}, rgb(0xF2E4CD), {0, kFloorTop}, cream));
    for (int i = 0; i < 22; ++i) c.fill(rect(i * 40.0f + 14, 0, 12, kFloorTop), rgb(0xE6D3B5, 0.35f));
    c.fill(rect(0, 0, 880, 10), rgb(0xE2CDAA));
    // Skirting board.
    c.fill(rect(0, kFloorTop - 20, 880, 20), rgb(0xE9DCC6));
    c.fill(rect(0, kFloorTop - 20, 880, 3), rgb(0xD6C3A4));
    c.fill(rect(0, kFloorTop - 3, 880, 3), rgb(0xBFA57F));
    // Wooden floor planks, joints staggered row by row.
    const float plank = 28;
    for (int row = 0; kFloorTop + row * plank < 520; ++row) {
        float y = kFloorTop + row * plank;
        Color tone = row % 2 ? wood : rgb(0xC08250);
        c.fill(rect(0, y, 880, plank), tone);
        c.fill(rect(0, y, 880, 2), darker(wood, 0.22f));
        for (float x = (row % 3) * 70.0f + 40; x < 880; x += 210) c.fill(rect(x, y, 2, plank), darker(wood, 0.18f));
    }
    c.fill(rect(0, kFloorTop, 880, 16),
           linear({0, kFloorTop}, rgb(0x3A2414, 0.25f), {0, kFloorTop + 16}, rgb(0x3A2414, 0)));
}

void drawWindow(Canvas& c) {
    const GlassRect g = kWindowGlass;
    Shape glass = rect(g.x, g.y, g.w, g.h);
    Shape frame = subtract(roundRect(g.x - 20, g.y - 20, g.w + 40, g.h + 40, 8), glass);
    dropShadow(c, frame, 4, 5, 0.15f);
    fillOutlined(c, frame, wood, 3);
    c.stroke(glass, 4, darkWood);
    // Window bars and a faint glass glare; the season view shows through the rest.
    Shape bars = unite(rect(g.x + g.w / 2.0f - 4, g.y, 8, g.h), rect(g.x, g.y + g.h / 2.0f - 4, g.w, 8));
    fillOutlined(c, intersect(bars, glass), wood, 2);
    c.setClip(glass);
    c.fill(polygon({{g.x + 30.0f, g.y + 0.0f},
                    {g.x + 70.0f, g.y + 0.0f},
                    {g.x + 10.0f, g.y + 90.0f},
                    {g.x - 30.0f, g.y + 90.0f}}),
           withAlpha(white, 0.18f));
    c.fill(polygon({{g.x + 190.0f, g.y + 90.0f},
                    {g.x + 210.0f, g.y + 90.0f},
                    {g.x + 160.0f, g.y + g.h + 0.0f},
                    {g.x + 140.0f, g.y + g.h + 0.0f}}),
           withAlpha(white, 0.14f));
    c.setClip(std::nullopt);
    // Sill along the bottom.
    fillOutlined(c, roundRect(2, g.y + g.h + 14.0f, 336, 18, 5), rgb(0xB47A48), 3);
}

void drawDesk(Canvas& c) {
    c.fill(ellipse({210, 192}, 200, 7), rgb(0x3A2414, 0.15f));
    // Drawer unit on the left, plain leg on the right.
    fillOutlined(c, rect(22, 40, 140, 152), wood, 3);
    for (int i = 0; i < 3; ++i) {
        float y = 50.0f + i * 46;
        fillOutlined(c, roundRect(32, y, 120, 38, 5), rgb(0xD59A63), 2);
        fillOutlined(c, roundRect(78, y + 15, 28, 8, 4), darkWood, 1.5f);
    }
    fillOutlined(c, rect(372, 40, 24, 152), wood, 3);
    c.fill(rect(162, 40, 210, 12), rgb(0x3A2414, 0.15f));
    // Table top: a front edge with a lighter top strip.
    fillOutlined(c, roundRect(6, 16, 408, 28, 6), wood, 3);
    c.fill(roundRect(8, 18, 404, 8, 4), lighter(wood, 0.25f));
}

void drawChair(Canvas& c) {
    Color seatColor = teal;
    // Star base with castors, gas lift, seat and a tall back.
    c.fill(ellipse({70, 172}, 56, 6), rgb(0x3A2414, 0.15f));
    fillOutlined(c, polygon({{20, 158}, {62, 146}, {78, 146}, {120, 158}, {120, 164}, {20, 164}}), navy, 2);
    for (float x : {24.0f, 70.0f, 116.0f}) fillOutlined(c, circle({x, 168}, 7), rgb(0x4A5670), 2);
    fillOutlined(c, rect(64, 108, 12, 42), rgb(0x8A93A3), 2);
    fillOutlined(c, roundRect(16, 94, 108, 22, 10), darker(seatColor, 0.1f), 2.5f);
    fillOutlined(c, rect(62, 80, 16, 20), navy, 2);
    fillOutlined(c, roundRect(22, 8, 96, 84, 22), seatColor, 3);
    c.fill(roundRect(34, 18, 72, 10, 5), withAlpha(white, 0.2f));
    // Armrests.
    for (float x : {8.0f, 120.0f}) fillOutlined(c, roundRect(x, 74, 12, 24, 5), navy, 2);
}

void drawDeveloper(Canvas& c) {
    Color hoodie = coral, skin = rgb(0xF2C6A0), hair = rgb(0x4A3024);
    // Seen from behind: elbows out, forearms reaching forward to the keyboard behind the back.
    fillOutlined(c, polyline({{40, 116}, {16, 158}, {44, 150}}, 22), darker(hoodie, 0.12f), 2.5f);
    fillOutlined(c, polyline({{120, 116}, {144, 158}, {116, 150}}, 22), darker(hoodie, 0.12f), 2.5f);
    Shape torso = unite(roundRect(30, 96, 100, 124, 34), roundRect(24, 150, 112, 70, 20));
    fillOutlined(c, torso, hoodie, 3);
    // Hood lying on the back, then the head with headphones.
    fillOutlined(c, roundRect(50, 92, 60, 40, 20), darker(hoodie, 0.18f), 2);
    c.fill(rect(78, 132, 4, 64), darker(hoodie, 0.2f));
    fillOutlined(c, rect(70, 80, 20, 18), skin, 2);
    fillOutlined(c, circle({80, 56}, 38), hair, 3);
    c.fill(circle({68, 40}, 12), withAlpha(white, 0.12f));
    fillOutlined(c, arc({80, 56}, 40, 190, 350, 8), navy, 2);
    fillOutlined(c, roundRect(34, 50, 16, 30, 7), mustard, 2);
    fillOutlined(c, roundRect(110, 50, 16, 30, 7), mustard, 2);
}

void drawBed(Canvas& c) {
    c.fill(ellipse({150, 154}, 146, 6), rgb(0x3A2414, 0.15f));
    // Frame, mattress, pillow and a folded-back blanket.
    fillOutlined(c, roundRect(6, 20, 34, 136, 10), darkWood, 3);
    fillOutlined(c, roundRect(262, 60, 30, 96, 8), darkWood, 3);
    fillOutlined(c, rect(30, 104, 240, 36), wood, 3);
    fillOutlined(c, roundRect(34, 76, 236, 34, 10), white, 2.5f);
    fillOutlined(c, roundRect(44, 56, 64, 30, 14), cream, 2.5f);
    Shape blanket = roundRect(100, 70, 174, 58, 12);
    fillOutlined(c, blanket, teal, 3);
    c.fill(intersect(blanket, rect(100, 92, 180, 12)), rgb(0x7FCFC6));
    fillOutlined(c, roundRect(96, 66, 34, 62, 12), lighter(teal, 0.3f), 2.5f);
    for (float x : {46.0f, 254.0f}) fillOutlined(c, rect(x, 140, 12, 14), darkWood, 2);
}

}  // namespace art
