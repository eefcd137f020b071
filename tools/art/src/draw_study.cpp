// Pictures of the study window (256x256 cover cards): the casual genre's cover (the set-up page shows it too;
// every other genre has the one picture of draw_genres.cpp everywhere), and one cover per ability.
#include <cmath>
#include <vector>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
using namespace palette;

void drawCasual(Canvas& c) {
    beginCoverCard(c, rgb(0xF7D38A), rgb(0xE8956A));
    // Steam curls rising from the cup.
    for (int i = 0; i < 3; ++i) {
        const float x = 96.0f + i * 30;
        std::vector<Vec> curl;
        for (int k = 0; k <= 12; ++k) {
            const float y = 104.0f - k * 5.5f;
            curl.push_back({x + 8 * std::sin(k * 0.75f + i), y});
        }
        c.fill(polyline(curl, 7), withAlpha(cream, 0.85f));
    }
    // Saucer, cup with a teal band, handle, and a heart on the cup.
    dropShadow(c, ellipse({128, 200}, 92, 20), 0, 6, 0.2f);
    fillOutlined(c, ellipse({128, 198}, 92, 20), cream, 3);
    c.fill(ellipse({128, 194}, 60, 10), darker(cream, 0.08f));
    fillOutlined(c, arc({186, 152}, 22, -70, 80, 12), Paint(cream), darker(coral, 0.3f), 3);
    Shape cup = unite(roundRect(62, 110, 128, 40, 10), polygon({{62, 140}, {190, 140}, {168, 194}, {84, 194}}));
    fillOutlined(c, cup, cream, 3);
    c.fill(intersect(cup, rect(0, 126, 256, 14)), teal);
    c.fill(ellipse({126, 114}, 60, 9), rgb(0x8A5A3C));
    c.fill(heart({126, 168}, 30), coral);
    endCoverCard(c, darker(coral, 0.35f));
}

void drawAbilityArt(Canvas& c) {
    beginCoverCard(c, rgb(0xF4A7B9), rgb(0xD06A8A));
    // A painter's palette with its thumb hole and paint dabs, and a brush across it.
    Shape palette = subtract(ellipse({122, 134}, 92, 74), circle({82, 168}, 16));
    dropShadow(c, palette, 5, 7, 0.22f);
    fillOutlined(c, palette, cream, 3);
    const Color dabs[] = {coral, mustard, teal, navy, leaf};
    const Vec spots[] = {{82, 104}, {124, 88}, {166, 104}, {176, 146}, {140, 178}};
    for (int i = 0; i < 5; ++i) fillOutlined(c, circle(spots[i], 15), dabs[i], 2);
    Vec pivot{150, 150};
    fillOutlined(c, rotated(roundRect(144, 40, 12, 130, 6), pivot, 35), darkWood, 2);
    fillOutlined(c, rotated(rect(142, 166, 16, 18), pivot, 35), rgb(0xC9CED6), 2);
    fillOutlined(c, rotated(polygon({{142, 184}, {158, 184}, {150, 220}}), pivot, 35), coral, 2);
    endCoverCard(c, darker(pink, 0.45f));
}

void drawAbilityStory(Canvas& c) {
    beginCoverCard(c, rgb(0x6C7FB8), navy);
    // An open book with written lines, and a quill.
    dropShadow(c, polygon({{28, 84}, {228, 84}, {228, 200}, {28, 200}}), 4, 8, 0.25f);
    Shape left = polygon({{30, 80}, {126, 96}, {126, 202}, {30, 186}});
    Shape right = polygon({{130, 96}, {226, 80}, {226, 186}, {130, 202}});
    fillOutlined(c, left, cream, 3);
    fillOutlined(c, right, cream, 3);
    c.fill(rect(124, 94, 8, 110), coral);
    for (int i = 0; i < 5; ++i) {
        const float y = 112.0f + i * 16;
        c.fill(line({44, y - 6}, {112, y + 5}, 4), withAlpha(navy, 0.55f));
        if (i < 3) c.fill(line({144, y + 5}, {212, y - 6}, 4), withAlpha(navy, 0.55f));
    }
    Shape quill = rotated(ellipse({190, 110}, 14, 56), {190, 110}, 30);
    fillOutlined(c, quill, white, 2);
    c.fill(rotated(line({190, 62}, {190, 170}, 3), {190, 110}, 30), rgb(0xC9CED6));
    c.fill(line({176, 162}, {170, 176}, 4), navy);
    endCoverCard(c, darker(navy, 0.3f));
}

void drawAbilityTechnique(Canvas& c) {
    beginCoverCard(c, rgb(0x49A39A), rgb(0x2C6B66));
    // A big gear with a small one meshing beside it.
    auto gear = [&](Vec centre, float radius, int teeth, Color colour) {
        Shape body = circle(centre, radius);
        for (int i = 0; i < teeth; ++i) {
            const float deg = i * 360.0f / teeth;
            Shape tooth =
                roundRect(centre.x - radius * 0.16f, centre.y - radius * 1.28f, radius * 0.32f, radius * 0.5f, 4);
            body = unite(body, rotated(tooth, centre, deg));
        }
        body = subtract(body, circle(centre, radius * 0.38f));
        dropShadow(c, body, 4, 6, 0.22f);
        fillOutlined(c, body, colour, 3);
        c.stroke(circle(centre, radius * 0.68f), 4, withAlpha(darker(colour, 0.3f), 0.5f));
    };
    gear({110, 136}, 64, 10, cream);
    gear({192, 80}, 32, 8, mustard);
    endCoverCard(c, darker(teal, 0.4f));
}

void drawAbilityMusic(Canvas& c) {
    beginCoverCard(c, rgb(0xF2C45A), rgb(0xD98F2B));
    // Two beamed eighth notes and a small one floating off.
    Shape stems = unite(rect(96, 62, 12, 118), rect(184, 46, 12, 118));
    Shape beam = polygon({{96, 62}, {196, 46}, {196, 72}, {96, 88}});
    Shape heads = unite(rotated(ellipse({84, 182}, 28, 20), {84, 182}, -20),
                        rotated(ellipse({172, 166}, 28, 20), {172, 166}, -20));
    Shape notes = unite(unite(stems, beam), heads);
    dropShadow(c, notes, 5, 7, 0.25f);
    fillOutlined(c, notes, Paint(navy), darker(navy, 0.4f), 2);
    c.fill(rotated(ellipse({78, 176}, 8, 5), {78, 176}, -20), withAlpha(white, 0.4f));
    c.fill(rotated(ellipse({166, 160}, 8, 5), {166, 160}, -20), withAlpha(white, 0.4f));
    fillOutlined(c, rotated(ellipse({52, 90}, 14, 10), {52, 90}, -20), coral, 2);
    c.fill(rect(60, 42, 6, 48), coral);
    c.fill(star({216, 196}, 14, 6, 5), cream);
    endCoverCard(c, darker(mustard, 0.45f));
}

}  // namespace art
