/*
 * Defines a colour with straight alpha and the helpers that derive new colours from it; arguments
 * are passed by value, so shared palette constants stay unchanged.
 */
#pragma once

#include <cstdint>

namespace art {

// Straight (non-premultiplied) colour, channels 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB -> opaque colour.
constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

Color mix(Color a, Color b, float t);
Color darker(Color c, float amount = 0.25f);
Color lighter(Color c, float amount = 0.25f);
Color withAlpha(Color c, float alpha);

}  // namespace art
