/*
 * Samples the coverage of a quarter disc and uses it in two ways: RoundCorners() multiplies it
 * into a picture's alpha, and RoundedFill mirrors it into four white textures that Fill() tints.
 * Those are cached by radius and destroyed by Clear(), so draw lists that name them have to be
 * rendered before that.
 */
#include "app/window/rounded_corners.h"

#include <algorithm>
#include <cmath>

#include "app/window/rgba_texture.h"

std::vector<unsigned char> QuarterDisc(int radius) {
    constexpr int kSteps = 4;  // samples a pixel side
    std::vector<unsigned char> out(static_cast<size_t>(radius) * radius);
    const float r2 = static_cast<float>(radius) * radius;
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSteps; ++sy)
                for (int sx = 0; sx < kSteps; ++sx) {
                    // Distance from the sample's middle to the disc's centre at (radius, radius).
                    // With radius 1, 13 of the 16 samples lie inside, which gives (13 * 255 + 8) /
                    // 16 = 207.
                    const float dx = radius - (x + (sx + 0.5f) / kSteps), dy = radius - (y + (sy + 0.5f) / kSteps);
                    inside += dx * dx + dy * dy <= r2;
                }
            out[static_cast<size_t>(y) * radius + x] =
                static_cast<unsigned char>((inside * 255 + kSteps * kSteps / 2) / (kSteps * kSteps));
        }
    return out;
}

void RoundCorners(std::vector<unsigned char>& rgba, int w, int h, int radius) {
    // At most half of each side, so the four corner squares never overlap and no pixel is scaled
    // twice.
    radius = std::min({radius, w / 2, h / 2});
    if (radius <= 0) return;
    const std::vector<unsigned char> disc = QuarterDisc(radius);
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            const unsigned coverage = disc[static_cast<size_t>(y) * radius + x];
            for (auto [px, py] : {std::pair{x, y}, {w - 1 - x, y}, {x, h - 1 - y}, {w - 1 - x, h - 1 - y}}) {
                unsigned char& alpha = rgba[(static_cast<size_t>(py) * w + px) * 4 + 3];
                // The 127 rounds to nearest; full coverage leaves alpha as it was.
                alpha = static_cast<unsigned char>((alpha * coverage + 127) / 255);
            }
        }
}

const std::array<SDL_Texture*, 4>& RoundedFill::Corners(SDL_Renderer* renderer, int radius) {
    if (auto it = corners_.find(radius); it != corners_.end()) return it->second;
    const std::vector<unsigned char> disc = QuarterDisc(radius);
    std::array<SDL_Texture*, 4> made{};
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the index picks the right side and bit 1 the bottom, the order Fill() relies
        // on.
        const bool right = corner & 1, bottom = corner & 2;
        std::vector<unsigned char> pixels(disc.size() * 4, 255);
        for (int y = 0; y < radius; ++y)
            for (int x = 0; x < radius; ++x) {
                const int sx = right ? radius - 1 - x : x, sy = bottom ? radius - 1 - y : y;
                pixels[(static_cast<size_t>(y) * radius + x) * 4 + 3] = disc[static_cast<size_t>(sy) * radius + sx];
            }
        made[corner] = MakeRgbaTexture(renderer, radius, radius, pixels.data());
    }
    // Textures that failed are kept as nullptr too, so they aren't tried again until Clear().
    return corners_[radius] = made;
}

void RoundedFill::Fill(ImDrawList* dl, SDL_Renderer* renderer, ImVec2 p0, ImVec2 p1, ImU32 color, float radius) {
    // The radius has to be whole, being both the cache key and the texture's side; 0.4 becomes 0
    // and takes the plain rectangle.
    const int r = static_cast<int>(std::lround(std::min({radius, (p1.x - p0.x) / 2, (p1.y - p0.y) / 2})));
    if (r < 1) return dl->AddRectFilled(p0, p1, color);
    const auto& corners = Corners(renderer, r);
    // One missing corner is enough to let ImGui round the whole shape instead.
    if (std::find(corners.begin(), corners.end(), nullptr) != corners.end())
        return dl->AddRectFilled(p0, p1, color, radius);
    const float k = static_cast<float>(r);
    dl->AddRectFilled({p0.x, p0.y + k}, {p1.x, p1.y - k}, color);
    dl->AddRectFilled({p0.x + k, p0.y}, {p1.x - k, p0.y + k}, color);
    dl->AddRectFilled({p0.x + k, p1.y - k}, {p1.x - k, p1.y}, color);
    dl->AddImage(corners[0], p0, {p0.x + k, p0.y + k}, {0, 0}, {1, 1}, color);
    dl->AddImage(corners[1], {p1.x - k, p0.y}, {p1.x, p0.y + k}, {0, 0}, {1, 1}, color);
    dl->AddImage(corners[2], {p0.x, p1.y - k}, {p0.x + k, p1.y}, {0, 0}, {1, 1}, color);
    dl->AddImage(corners[3], {p1.x - k, p1.y - k}, p1, {0, 0}, {1, 1}, color);
}

void RoundedFill::Clear() {
    for (auto& [radius, textures] : corners_)
        for (SDL_Texture* t : textures)
            if (t) SDL_DestroyTexture(t);
    corners_.clear();
}
