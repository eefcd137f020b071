// The company's office (256x256, transparent): a small studio building with the studio's sign.
#include "motifs.h"
#include "palette.h"
#include "pictures.h"

namespace art {

using namespace palette;

void drawOffice(Canvas& c) {
    c.fill(ellipse({128, 230}, 116, 14), rgb(0x3A2414, 0.16f));
    c.fill(roundRect(8, 218, 240, 16, 8), leaf);
    // Main block with a row of windows per floor, and a lower wing on the left.
    fillOutlined(c, rect(30, 128, 70, 96), lighter(wood, 0.35f), 3);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            fillOutlined(c, roundRect(40.0f + col * 30, 142.0f + row * 34, 20, 22, 3), skyLight, 2);
    fillOutlined(c, rect(92, 40, 132, 184), cream, 3);
    fillOutlined(c, rect(86, 30, 144, 16), navy, 2.5f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            fillOutlined(c, roundRect(104.0f + col * 40, 92.0f + row * 34, 28, 24, 3),
                         (row + col) % 3 == 1 ? rgb(0xFCE3A0) : skyDay, 2);
    // The sign: a game pad on a coral plate.
    fillOutlined(c, roundRect(112, 52, 92, 32, 10), coral, 2.5f);
    c.fill(roundRect(138, 60, 40, 16, 8), white);
    c.fill(rect(144, 66, 10, 4), coral);
    c.fill(rect(147, 63, 4, 10), coral);
    c.fill(circle({168, 66}, 2.5f), coral);
    c.fill(circle({172, 71}, 2.5f), coral);
    // Glass door with an awning.
    fillOutlined(c, roundRect(138, 186, 40, 38, 4), rgb(0x7FCFC6), 2.5f);
    c.fill(rect(157, 186, 3, 38), teal);
    fillOutlined(c, roundRect(130, 178, 56, 10, 4), teal, 2);
    // A round tree beside the wing.
    fillOutlined(c, rect(222, 186, 8, 36), darkWood, 2);
    fillOutlined(c, circle({226, 172}, 22), leaf, 2.5f);
    c.fill(circle({218, 164}, 7), withAlpha(white, 0.18f));
}

}  // namespace art
