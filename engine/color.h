// Colours and small vector types shared by widgets and the front end.
#pragma once

#include <algorithm>
#include <cstdint>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color RGBA8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    // Component-wise interpolation with the factor clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Green{0, 1, 0, 1};
}  // namespace Colors

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 1, y = 1, z = 1;
    bool operator==(const Vec3&) const = default;
};

// A rectangle in reference pixels (1280x720 screen), relative to the parent's top-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};
