// Shop articles (256x256, transparent): food, furniture, electronics and a house.
#include <cmath>
#include <vector>

#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {
namespace {

using namespace palette;

// The shadow is translucent and would darken an article it was painted over, so it goes in before
// the parts that stand on it. y is the middle of the ellipse, whose vertical radius is 14% of rx:
// rx = 104 gives about 14.6.
void floorShadow(Canvas& c, float cx, float y, float rx) {
    c.fill(ellipse({cx, y}, rx, rx * 0.14f), rgb(0x3A2414, 0.16f));
}

// Round bowl seen from slightly above; returns the broth surface so toppings can be clipped to it.
Shape noodleBowl(Canvas& c, Color bowl, Color broth, Color noodles) {
    floorShadow(c, 128, 214, 92);
    // The cut at y = 120 keeps the lower half of the ellipse. Its flat top is covered later by the
    // rim, an ellipse of the same width centred on that line.
    Shape body = intersect(ellipse({128, 120}, 104, 92), rect(0, 120, 256, 110));
    fillOutlined(c, roundRect(96, 196, 64, 18, 6), darker(bowl, 0.15f), 2);
    fillOutlined(c, body, bowl, 3);
    c.fill(intersect(body, rect(0, 150, 256, 14)), withAlpha(white, 0.35f));
    for (int i = 0; i < 6; ++i) c.fill(circle({58.0f + i * 28, 157}, 4), darker(bowl, 0.25f));
    fillOutlined(c, ellipse({128, 120}, 104, 30), lighter(bowl, 0.5f), 3);
    Shape surface = ellipse({128, 122}, 92, 23);
    c.fill(surface, broth);
    c.setClip(surface);
    for (int i = 0; i < 7; ++i) {
        std::vector<Vec> wave;
        // Each strand has 25 points from x = 40 to 220, swinging 3 units around its own height.
        // Adding i to the phase shifts neighbouring strands against each other.
        for (int k = 0; k <= 24; ++k) wave.push_back({40.0f + k * 7.5f, 112.0f + i * 5 + 3 * std::sin(k * 1.1f + i)});
        c.fill(polyline(wave, 3.2f), noodles);
    }
    // The clip does not outlive the call, so callers set it again from the returned surface before
    // adding toppings.
    c.setClip(std::nullopt);
    return surface;
}

// Call this before noodleBowl(): the lower ends lie inside the rim, and the bowl painted on top
// hides them.
void chopsticks(Canvas& c) {
    fillOutlined(c, line({150, 118}, {238, 34}, 7), wood, 1.5f);
    fillOutlined(c, line({162, 122}, {246, 48}, 7), wood, 1.5f);
}

void scallions(Canvas& c, const std::vector<Vec>& at) {
    for (Vec p : at) {
        c.fill(circle(p, 5), leaf);
        c.fill(circle(p, 2.2f), rgb(0xC8EBA8));
    }
}

}  // namespace

void drawMilkTea(Canvas& c) {
    floorShadow(c, 128, 236, 58);
    // Clear plastic cup: tea fills the lower part, milk swirls on top of the tea.
    Shape cup = polygon({{72, 80}, {184, 80}, {168, 232}, {88, 232}});
    Shape tea = intersect(cup, rect(0, 104, 256, 130));
    c.fill(cup, withAlpha(white, 0.55f));
    c.fill(tea, linear({0, 104}, rgb(0xE8C9A0), {0, 232}, rgb(0xB9804E)));
    c.setClip(tea);
    c.fill(ellipse({128, 108}, 70, 10), withAlpha(rgb(0xF4E2C8), 0.9f));
    // Integer division splits the 14 pearls into two rows of seven, the second 14 units higher.
    // The clip matters at the walls: pearl 6 sits at (167, 212) with radius 7 and reaches x = 174,
    // while the cup there ends near 170.
    for (int i = 0; i < 14; ++i) {
        Vec p{92.0f + (i % 7) * 12.5f, 212.0f - (i / 7) * 14 + (i % 2) * 4};
        c.fill(circle(p, 7), rgb(0x3B2418));
        c.fill(circle({p.x - 2, p.y - 2}, 2), withAlpha(white, 0.4f));
    }
    c.setClip(std::nullopt);
    c.stroke(cup, 3, rgb(0xB8A58E));
    c.fill(polygon({{84, 90}, {94, 90}, {100, 220}, {94, 220}}), withAlpha(white, 0.5f));
    // Domed lid and a fat straw.
    fillOutlined(c, line({140, 70}, {164, 14}, 14), coral, 2.5f);
    Shape lid = unite(roundRect(64, 70, 128, 16, 8), intersect(ellipse({128, 72}, 58, 26), rect(0, 40, 256, 32)));
    fillOutlined(c, lid, withAlpha(white, 0.9f), 2.5f);
    // The nearly opaque lid has just covered the straw, so a stretch of it is repainted where it
    // passes through the dome.
    c.fill(line({142, 60}, {150, 44}, 14), coral);
    // Little brand heart on the cup.
    c.fill(circle({128, 150}, 16), withAlpha(cream, 0.9f));
    c.fill(heart({128, 152}, 20), coral);
}

void drawBeefNoodles(Canvas& c) {
    chopsticks(c);
    Shape surface = noodleBowl(c, rgb(0xF3EDE2), rgb(0xB8502E), rgb(0xF2D58C));
    c.setClip(surface);
    // Beef slices fanned over the noodles.
    const Vec slices[] = {{84, 120}, {112, 112}, {142, 116}};
    for (int i = 0; i < 3; ++i) {
        // The slices turn by -20, 0 and 20 degrees. The grain line below needs the same angle and
        // pivot, otherwise it would drift off its slice.
        Shape slice = rotated(ellipse(slices[i], 18, 10), slices[i], -20.0f + i * 20);
        fillOutlined(c, slice, rgb(0x8A4A2C), 2);
        c.fill(rotated(line({slices[i].x - 10, slices[i].y}, {slices[i].x + 8, slices[i].y - 2}, 2), slices[i],
                       -20.0f + i * 20),
               rgb(0xB06A45));
    }
    scallions(c, {{160, 126}, {172, 116}, {184, 128}, {66, 130}, {150, 134}, {98, 132}});
    c.setClip(std::nullopt);
}

void drawSeafoodNoodles(Canvas& c) {
    chopsticks(c);
    Shape surface = noodleBowl(c, rgb(0x4F9FC0), rgb(0xF1DDB4), rgb(0xF7E4A6));
    c.setClip(surface);
    // Two curled shrimps: a thick arc body with a fan tail.
    const Vec shrimps[] = {{96, 118}, {150, 120}};
    for (Vec s : shrimps) {
        // The sweep passes 360 and ends at 380, the same as 20 degrees, so the body covers 220
        // degrees. The tail is attached at the starting angle of 160, and the eye sits at the
        // other end.
        fillOutlined(c, arc(s, 13, 160, 380, 11), coral, 2);
        // A body of radius 13 and thickness 11 reaches from 7.5 to 18.5, so stripes from 8 to 18
        // stay inside it.
        for (int k = 0; k < 3; ++k)
            c.fill(line(onCircle(s, 8, 200.0f + k * 60), onCircle(s, 18, 200.0f + k * 60), 1.6f), lighter(coral, 0.4f));
        Vec tail = onCircle(s, 13, 160);
        fillOutlined(c, polygon({tail, {tail.x - 10, tail.y + 8}, {tail.x - 2, tail.y + 10}}), rgb(0xD9583F), 1.5f);
        c.fill(circle(onCircle(s, 12, 20), 1.8f), navy);
    }
    // Squid rings and a slice of fish cake.
    for (Vec ring : {Vec{184, 122}, Vec{122, 134}}) {
        // Stroked rather than filled, so the broth shows through the hole.
        c.stroke(circle(ring, 9), 6, rgb(0xF8F1E4));
        c.stroke(circle(ring, 12), 1.5f, rgb(0xE9A48F));
    }
    fillOutlined(c, circle({70, 128}, 9), white, 1.5f);
    c.fill(arc({70, 128}, 4.5f, 0, 300, 2), pink);
    scallions(c, {{144, 136}, {118, 108}, {170, 108}, {60, 114}});
    c.setClip(std::nullopt);
}

void drawHouse(Canvas& c) {
    floorShadow(c, 128, 226, 104);
    c.fill(ellipse({128, 222}, 108, 16), leaf);
    // The chimney goes before the roof, which hides its lower end: it runs down to y = 98, while
    // the roof slope crosses it between about 75 and 94.
    fillOutlined(c, rect(164, 48, 22, 50), darker(coral, 0.2f), 2.5f);
    fillOutlined(c, rect(56, 112, 144, 108), cream, 3);
    // Roof overhanging the walls.
    Shape roof = polygon({{38, 122}, {128, 44}, {218, 122}});
    fillOutlined(c, roof, coral, 3);
    c.fill(polygon({{62, 112}, {128, 56}, {194, 112}}), withAlpha(white, 0.12f));
    fillOutlined(c, roundRect(80, 150, 40, 70, 6), wood, 2.5f);
    c.fill(circle({112, 188}, 3.5f), mustard);
    fillOutlined(c, rect(140, 144, 42, 36), rgb(0xBFE6F5), 3);
    c.fill(rect(159, 144, 4, 36), darkWood);
    c.fill(rect(140, 160, 42, 4), darkWood);
    fillOutlined(c, roundRect(136, 180, 50, 8, 3), wood, 2);
    fillOutlined(c, circle({128, 96}, 10), rgb(0xBFE6F5), 2.5f);
}

void drawLaptop(Canvas& c) {
    floorShadow(c, 128, 206, 108);
    Shape lidShape = roundRect(48, 48, 160, 112, 10);
    fillOutlined(c, lidShape, rgb(0xB9C0CA), 3);
    c.fill(roundRect(58, 58, 140, 92, 4), navy);
    // A few lines of code on screen.
    const float widths[] = {60, 90, 40, 76, 52};
    const Color colors[] = {mustard, rgb(0x7FCFC6), coral, rgb(0x7FCFC6), cream};
    // widths and colors are read in step, one entry for each line. The longest starts at x = 82
    // and ends at 172, inside the screen's right edge at 198.
    for (int i = 0; i < 5; ++i) c.fill(roundRect(70.0f + (i % 2) * 12, 70.0f + i * 15, widths[i], 6, 3), colors[i]);
    Shape base = polygon({{36, 164}, {220, 164}, {240, 196}, {16, 196}});
    fillOutlined(c, unite(base, roundRect(16, 190, 224, 12, 5)), rgb(0xD3D8DF), 3);
    // Each row begins 5 units further left and is 10 wider, so all three stay centred on x = 128
    // as the base widens.
    for (int i = 0; i < 3; ++i) c.fill(rect(60.0f - i * 5, 170.0f + i * 7, 136.0f + i * 10, 4), rgb(0xA8B0BC));
    c.fill(roundRect(106, 190, 44, 6, 3), rgb(0xA8B0BC));
}

void drawDesktopComputer(Canvas& c) {
    floorShadow(c, 128, 222, 112);
    // Tower on the right, behind the monitor's edge.
    fillOutlined(c, roundRect(170, 60, 62, 158, 8), rgb(0x4A5670), 3);
    c.fill(rect(182, 78, 38, 5), rgb(0x7E8AA3));
    c.fill(rect(182, 90, 38, 5), rgb(0x7E8AA3));
    c.fill(circle({201, 190}, 7), teal);
    c.fill(circle({201, 190}, 3), rgb(0x9FF0E4));
    // Monitor on a stand.
    fillOutlined(c, polygon({{92, 172}, {120, 172}, {126, 206}, {86, 206}}), rgb(0xB9C0CA), 2.5f);
    fillOutlined(c, roundRect(60, 202, 92, 14, 6), rgb(0xB9C0CA), 2.5f);
    // Painted after the tower and the stand, so it overlaps the tower by 22 units and covers the
    // stand's top edge.
    fillOutlined(c, roundRect(20, 56, 172, 120, 10), rgb(0x2F3B52), 3);
    c.fill(roundRect(30, 66, 152, 96, 4), linear({30, 66}, rgb(0x7FCFC6), {182, 162}, teal));
    c.fill(polygon({{30, 66}, {90, 66}, {50, 162}, {30, 162}}), withAlpha(white, 0.15f));
    c.fill(circle({106, 114}, 20), withAlpha(cream, 0.9f));
    c.fill(polygon({{100, 103}, {100, 125}, {118, 114}}), coral);
}

void drawAlarmClock(Canvas& c) {
    floorShadow(c, 128, 224, 80);
    Vec centre{128, 134};
    // Legs, bells and the hammer between them.
    fillOutlined(c, line({84, 190}, {68, 218}, 10), navy, 2);
    fillOutlined(c, line({172, 190}, {188, 218}, 10), navy, 2);
    c.fill(line({128, 50}, {128, 64}, 6), navy);
    fillOutlined(c, roundRect(112, 42, 32, 10, 5), navy, 2);
    // side mirrors the bells: it sets both the offset from the middle and the sign of the 35
    // degree tilt. The circle is cut before it is turned, so the flat side tilts with it.
    for (float side : {-1.0f, 1.0f}) {
        Vec bell{128 + side * 58, 62};
        Shape dome = rotated(intersect(circle(bell, 28), rect(bell.x - 30, bell.y - 30, 60, 32)), bell, side * 35);
        fillOutlined(c, dome, mustard, 3);
    }
    fillOutlined(c, circle(centre, 80), coral, 3.5f);
    fillOutlined(c, circle(centre, 64), cream, 2.5f);
    for (int i = 0; i < 12; ++i) {
        // Quarter marks, where i is divisible by 3, run from radius 56 in to 48 and are thicker;
        // the others stop at 52.
        float r = i % 3 == 0 ? 8 : 4;
        c.fill(line(onCircle(centre, 56, i * 30.0f), onCircle(centre, 56 - r, i * 30.0f), i % 3 == 0 ? 4.5f : 3), navy);
    }
    c.fill(line(centre, onCircle(centre, 32, -60), 7), navy);
    c.fill(line(centre, onCircle(centre, 46, 10), 5), navy);
    c.fill(line(centre, onCircle(centre, 50, 140), 2), coral);
    // Comes after the hands, so the cap covers the point where all three start.
    c.fill(circle(centre, 7), coral);
    c.fill(arc(centre, 72, 200, 250, 5), withAlpha(white, 0.5f));
}

void drawTelevision(Canvas& c) {
    floorShadow(c, 128, 224, 100);
    // Rabbit-ear antenna.
    c.fill(line({128, 56}, {86, 14}, 4), navy);
    c.fill(line({128, 56}, {176, 20}, 4), navy);
    c.fill(circle({86, 14}, 5), coral);
    c.fill(circle({176, 20}, 5), coral);
    fillOutlined(c, line({92, 196}, {80, 220}, 10), darkWood, 2);
    fillOutlined(c, line({164, 196}, {176, 220}, 10), darkWood, 2);
    // Comes after the antenna and legs to hide their inner ends: the antenna rods meet at y = 56,
    // just below the top of the case at 52.
    fillOutlined(c, roundRect(22, 52, 212, 150, 22), wood, 3.5f);
    c.fill(roundRect(22, 52, 212, 20, 10), withAlpha(white, 0.12f));
    Shape screen = roundRect(38, 68, 142, 118, 20);
    fillOutlined(c, screen, Paint(linear({38, 68}, rgb(0x6FC2BA), {180, 186}, rgb(0x2F6F6A))), navy, 5);
    c.fill(polygon({{48, 80}, {100, 80}, {60, 176}, {48, 176}}), withAlpha(white, 0.18f));
    // Knobs and speaker grille.
    fillOutlined(c, circle({206, 92}, 12), cream, 2);
    c.fill(line({206, 92}, {206, 82}, 3), darkWood);
    fillOutlined(c, circle({206, 126}, 9), cream, 2);
    for (int i = 0; i < 4; ++i) c.fill(roundRect(194, 148.0f + i * 9, 24, 4, 2), darkWood);
}

void drawPottedPlant(Canvas& c) {
    floorShadow(c, 128, 228, 62);
    // Little tree: trunk, then a round leafy crown made of overlapping circles.
    fillOutlined(c, polygon({{120, 170}, {124, 100}, {132, 100}, {136, 170}}), darkWood, 2);
    fillOutlined(c, line({128, 128}, {150, 104}, 6), darkWood, 1.5f);
    Shape crown = circle({128, 82}, 46);
    const Vec puffs[] = {{92, 96}, {164, 96}, {104, 52}, {152, 54}, {128, 40}};
    // Merging the puffs into one shape before painting keeps outlines from showing between them.
    // The finished crown also hides the trunk's top at y = 100.
    for (Vec p : puffs) crown = unite(crown, circle(p, 30));
    fillOutlined(c, crown, leaf, 3);
    c.fill(circle({108, 58}, 18), lighter(leaf, 0.25f));
    c.fill(circle({150, 104}, 16), darker(leaf, 0.15f));
    // Terracotta pot with a rim.
    Shape pot = polygon({{84, 170}, {172, 170}, {160, 230}, {96, 230}});
    fillOutlined(c, pot, rgb(0xD0704F), 3);
    // The rim goes over the pot and the trunk: it covers the trunk's foot and the pot's upper
    // edge, both at y = 170, and sticks out 8 units on each side.
    fillOutlined(c, roundRect(76, 158, 104, 22, 6), rgb(0xE08462), 3);
    c.fill(rect(100, 196, 56, 5), withAlpha(white, 0.18f));
}

}  // namespace art
