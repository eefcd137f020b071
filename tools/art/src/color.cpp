#include "color.h"

namespace art {

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color darker(Color c, float amount) {
    // Darken toward a warm brown rather than black so outlines stay soft.
    Color shade = rgb(0x2A1A10, c.a);
    return mix(c, shade, amount);
}

Color lighter(Color c, float amount) { return mix(c, Color{1, 1, 1, c.a}, amount); }

Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace art
