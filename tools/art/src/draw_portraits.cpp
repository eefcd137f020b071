// Partner portraits (256x256): head and shoulders, facing the viewer, on a soft round backdrop.
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kSkin = rgb(0xF6CFAE);
constexpr Color kInk = rgb(0x3A2E25);

void backdrop(Canvas& c, Color color) {
    c.fill(circle({128, 128}, 124), linear({0, 0}, lighter(color, 0.35f), {0, 256}, color));
}

// Neck, head, ears and the face: eyes with a highlight, brows, rosy cheeks and a smile.
void face(Canvas& c) {
    fillOutlined(c, rect(110, 150, 36, 40), darker(kSkin, 0.06f), 2);
    for (float x : {70.0f, 186.0f}) fillOutlined(c, ellipse({x, 120}, 10, 14), kSkin, 2.5f);
    fillOutlined(c, ellipse({128, 112}, 56, 62), kSkin, 3);
    for (float x : {104.0f, 152.0f}) {
        c.fill(ellipse({x, 120}, 7, 9), kInk);
        c.fill(circle({x + 2.5f, 116}, 2.6f), white);
        c.fill(arc({x, 110}, 13, 240, 300, 3.5f), kInk);
    }
    for (float x : {92.0f, 164.0f}) c.fill(ellipse({x, 138}, 11, 7), withAlpha(pink, 0.7f));
    c.fill(arc({128, 132}, 13, 25, 155, 4), darker(coral, 0.25f));
}

}  // namespace

void drawPortraitGirlfriend(Canvas& c) {
    backdrop(c, pink);
    // Long hair falls behind the shoulders; the sweater sits over it.
    fillOutlined(c, roundRect(58, 52, 140, 160, 64), rgb(0x6B4030), 3);
    Shape sweater = unite(roundRect(34, 192, 188, 90, 60), rect(34, 230, 188, 40));
    c.setClip(circle({128, 128}, 124));
    fillOutlined(c, sweater, coral, 3);
    c.fill(intersect(sweater, rect(0, 246, 256, 8)), lighter(coral, 0.3f));
    fillOutlined(c, ellipse({128, 194}, 26, 12), kSkin, 2);
    c.setClip(std::nullopt);
    face(c);
    // Locks over the ears, a side-swept fringe and a star clip.
    const Color hair = rgb(0x6B4030);
    for (float x : {56.0f, 174.0f}) fillOutlined(c, roundRect(x, 86, 26, 118, 13), hair, 2.5f);
    Shape fringe = intersect(
        ellipse({128, 100}, 62, 62),
        polygon({{58, 30}, {198, 30}, {198, 118}, {186, 96}, {160, 84}, {146, 74}, {120, 86}, {84, 100}, {60, 124}}));
    fillOutlined(c, fringe, hair, 2.5f);
    c.fill(ellipse({106, 62}, 20, 6), withAlpha(white, 0.15f));
    fillOutlined(c, star({176, 74}, 13, 6, 5, 12), mustard, 2);
}

void drawPortraitBoyfriend(Canvas& c) {
    backdrop(c, skyDay);
    c.setClip(circle({128, 128}, 124));
    Shape shirt = unite(roundRect(30, 190, 196, 96, 56), rect(30, 232, 196, 40));
    fillOutlined(c, shirt, teal, 3);
    // Open collar over the neck.
    fillOutlined(c, polygon({{100, 186}, {128, 214}, {156, 186}}), kSkin, 2);
    fillOutlined(c, polygon({{94, 182}, {122, 210}, {108, 222}, {86, 194}}), white, 2);
    fillOutlined(c, polygon({{162, 182}, {134, 210}, {148, 222}, {170, 194}}), white, 2);
    c.setClip(std::nullopt);
    face(c);
    // Short hair, its edge in small waves over the forehead, with sideburns and a tuft on top.
    Shape hair = intersect(ellipse({128, 102}, 62, 66), polygon({{60, 30},
                                                                 {196, 30},
                                                                 {196, 112},
                                                                 {184, 112},
                                                                 {178, 80},
                                                                 {152, 88},
                                                                 {126, 76},
                                                                 {102, 88},
                                                                 {78, 80},
                                                                 {72, 112},
                                                                 {60, 112}}));
    hair = unite(hair, polygon({{120, 44}, {142, 26}, {140, 50}}));
    fillOutlined(c, hair, rgb(0x2F2620), 2.5f);
    c.fill(ellipse({108, 52}, 18, 6), withAlpha(white, 0.14f));
}

}  // namespace art
