// The game's own icon (256x256) for the desktop entry and the package: the room's monitor on a warm card, a play
// sign on its screen and the star of a hit above it.
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {

using namespace palette;

void drawAppIcon(Canvas& c) {
    beginCoverCard(c, coral, rgb(0xC9543F));
    const Color stand = rgb(0xB9C0CA);
    fillOutlined(c, polygon({{110, 172}, {146, 172}, {152, 204}, {104, 204}}), stand, 2.5f);
    fillOutlined(c, roundRect(80, 200, 96, 16, 7), stand, 2.5f);
    fillOutlined(c, roundRect(36, 62, 184, 118, 12), navy, 3.5f);
    c.fill(roundRect(48, 74, 160, 94, 5), linear({48, 74}, rgb(0x7FCFC6), {208, 168}, teal));
    c.fill(polygon({{48, 74}, {112, 74}, {70, 168}, {48, 168}}), withAlpha(white, 0.15f));
    c.fill(circle({128, 121}, 30), withAlpha(cream, 0.95f));
    c.fill(polygon({{118, 104}, {118, 138}, {146, 121}}), coral);
    fillOutlined(c, star({200, 50}, 30, 13, 5, 8), mustard, 3);
    endCoverCard(c, rgb(0xA8432F));
}

}  // namespace art
