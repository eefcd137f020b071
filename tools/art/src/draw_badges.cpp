// Achievement badges (128x128, transparent): a medal on a ribbon, its metal telling the tier (bronze, silver,
// gold, jade, ruby) and its glyph the kind of goal (money, play time, level, item).
#include <algorithm>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

constexpr Vec kMedal{64, 58};

struct Tier {
    Color metal, ribbon;
};
constexpr Tier kTiers[] = {
    {rgb(0xC7834A), rgb(0x3E8E86)},  // bronze
    {rgb(0xAEB8C2), rgb(0x2F3B52)},  // silver
    {rgb(0xE9B949), rgb(0xE8735A)},  // gold
    {rgb(0x4FB39A), rgb(0xE9B949)},  // jade
    {rgb(0xC5506A), rgb(0x7B5FB0)},  // ruby
};

void ribbon(Canvas& c, Color color) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64 + side * 18;
        Shape tail = polygon(
            {{x - 13, 70}, {x + 13, 70}, {x + 13 + side * 6, 122}, {x + side * 6, 110}, {x - 13 + side * 6, 122}});
        fillOutlined(c, tail, side < 0 ? color : darker(color, 0.12f), 2);
    }
}

void medal(Canvas& c, Color metal) {
    c.fill(circle({kMedal.x + 2, kMedal.y + 3}, 46), rgb(0x3A2414, 0.18f));
    c.fill(circle(kMedal, 46), linear({0, 12}, lighter(metal, 0.3f), {0, 104}, darker(metal, 0.15f)));
    c.stroke(circle(kMedal, 45), 3, darker(metal, 0.35f));
    c.fill(circle(kMedal, 35), linear({0, 22}, lighter(metal, 0.45f), {0, 94}, metal));
    c.stroke(circle(kMedal, 35), 2, darker(metal, 0.2f));
    for (int i = 0; i < 24; ++i) c.fill(circle(onCircle(kMedal, 40.5f, i * 15.0f), 1.6f), withAlpha(white, 0.45f));
    c.fill(arc(kMedal, 39, 200, 260, 4), withAlpha(white, 0.55f));
}

void moneyGlyph(Canvas& c, Color ink) {
    c.fill(polyline({{50, 38}, {64, 56}, {78, 38}}, 7), ink);
    c.fill(line({64, 56}, {64, 80}, 7), ink);
    c.fill(line({51, 60}, {77, 60}, 5), ink);
    c.fill(line({51, 70}, {77, 70}, 5), ink);
}

void timeGlyph(Canvas& c, Color ink) {
    c.stroke(circle(kMedal, 24), 5, ink);
    for (int i = 0; i < 4; ++i) c.fill(circle(onCircle(kMedal, 17, i * 90.0f), 2.2f), ink);
    c.fill(line(kMedal, onCircle(kMedal, 14, -90), 5), ink);
    c.fill(line(kMedal, onCircle(kMedal, 18, 20), 4), ink);
    c.fill(circle(kMedal, 4), ink);
}

void levelGlyph(Canvas& c, Color ink) {
    c.fill(star({64, 50}, 17, 7.5f, 5), ink);
    c.fill(polyline({{48, 82}, {64, 70}, {80, 82}}, 6), ink);
}

void itemGlyph(Canvas& c, Color ink) {
    c.fill(roundRect(46, 48, 30, 32, 7), ink);
    c.fill(arc({78, 62}, 8, -80, 80, 5), ink);
    c.fill(roundRect(42, 80, 42, 5, 2.5f), ink);
    for (int i = 0; i < 2; ++i)
        c.fill(polyline({{54.0f + i * 10, 42}, {57.0f + i * 10, 36}, {54.0f + i * 10, 30}}, 3), ink);
}

}  // namespace

void drawBadge(Canvas& c, BadgeKind kind, int tier) {
    const Tier& t = kTiers[std::clamp(tier, 1, 5) - 1];
    ribbon(c, t.ribbon);
    medal(c, t.metal);
    const Color ink = darker(t.metal, 0.55f);
    switch (kind) {
        case BadgeKind::Money: moneyGlyph(c, ink); break;
        case BadgeKind::Time: timeGlyph(c, ink); break;
        case BadgeKind::Level: levelGlyph(c, ink); break;
        case BadgeKind::Item: itemGlyph(c, ink); break;
    }
}

}  // namespace art
