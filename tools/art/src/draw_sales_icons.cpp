// Icons of selling a title (96x96, on the icon disc): the four promotion channels and the award medal.
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {

using namespace palette;

// Advertising: a megaphone with sound waves.
void drawIconAdvertising(Canvas& c) {
    iconDisc(c, coral);
    c.fill(polygon({{24, 40}, {50, 28}, {50, 68}, {24, 56}}), kIconGlyph);
    c.fill(roundRect(18, 39, 10, 18, 3), kIconGlyph);
    c.fill(polygon({{30, 56}, {38, 56}, {42, 72}, {34, 72}}), kIconGlyph);
    c.fill(arc({50, 48}, 12, -45, 45, 4), kIconGlyph);
    c.fill(arc({50, 48}, 22, -45, 45, 4), withAlpha(kIconGlyph, 0.8f));
}

// Streamer: a studio microphone on its stand.
void drawIconStreamer(Canvas& c) {
    iconDisc(c, rgb(0x8C6BC8));
    c.fill(roundRect(38, 18, 20, 36, 10), kIconGlyph);
    for (int i = 0; i < 3; ++i) c.fill(roundRect(41, 27.0f + i * 7, 14, 2.5f, 1), rgb(0x8C6BC8));
    c.fill(arc({48, 42}, 17, 0, 180, 4), kIconGlyph);
    c.fill(line({48, 59}, {48, 72}, 4), kIconGlyph);
    c.fill(roundRect(34, 71, 28, 5, 2.5f), kIconGlyph);
    c.fill(circle({70, 24}, 6), coral);  // the "live" light
}

// Worldwide: a globe with meridians and a parallel.
void drawIconWorldwide(Canvas& c) {
    iconDisc(c, teal);
    const Vec centre{48, 48};
    c.fill(circle(centre, 28), kIconGlyph);
    c.setClip(circle(centre, 28));
    c.fill(ellipse({40, 40}, 12, 9), leaf);
    c.fill(ellipse({60, 60}, 10, 8), leaf);
    c.fill(ellipse({62, 32}, 6, 4), leaf);
    c.setClip(std::nullopt);
    c.stroke(ellipse(centre, 12, 28), 2.5f, teal);
    c.fill(line({20, 48}, {76, 48}, 2.5f), teal);
    c.stroke(circle(centre, 28), 3, darker(teal, 0.2f));
}

// Self-media: a phone with a heart on its screen.
void drawIconSelfMedia(Canvas& c) {
    iconDisc(c, mustard);
    c.fill(roundRect(30, 16, 36, 64, 8), kIconGlyph);
    c.fill(roundRect(34, 24, 28, 44, 4), rgb(0xF7D37A));
    c.fill(heart({48, 47}, 22), coral);
    c.fill(roundRect(42, 72, 12, 3, 1.5f), mustard);
}

// Award: a silver medal on its ribbon.
void drawIconMedal(Canvas& c) {
    iconDisc(c, navy);
    c.fill(polygon({{34, 14}, {46, 14}, {54, 42}, {44, 46}}), coral);
    c.fill(polygon({{62, 14}, {50, 14}, {42, 42}, {52, 46}}), rgb(0xC9574A));
    const Vec centre{48, 60};
    c.fill(circle(centre, 20), linear({0, 40}, rgb(0xF2F4F7), {0, 80}, rgb(0xA9B1BC)));
    c.stroke(circle(centre, 20), 2.5f, rgb(0x7F8894));
    c.fill(star(centre, 11, 4.8f, 5), rgb(0x8E97A3));
}

}  // namespace art
