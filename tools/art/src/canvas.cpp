/*
 * Turns shapes, described by a signed distance and a bounding box, into pixels of a float RGBA
 * buffer. fill narrows the work to the box, asks coverage how much of a pixel the shape and clip
 * share, then blends the paint over what is already there, so call order decides what ends up on
 * top. The free functions build on fill and stroke, and toRgba8 undoes the premultiplication at
 * the end.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Paint linear(Vec from, Color c0, Vec to, Color c1) {
    float dx = to.x - from.x, dy = to.y - from.y;
    // The floor keeps the division finite when both points coincide; the numerator is then 0, so t
    // is 0 and c0 is painted everywhere.
    float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return Paint([=](Vec p) {
        float t = std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / len2, 0.0f, 1.0f);
        return mix(c0, c1, t);
    });
}

Paint radial(Vec c, float r, Color inner, Color outer) {
    return Paint([=](Vec p) {
        float t = std::clamp(std::hypot(p.x - c.x, p.y - c.y) / r, 0.0f, 1.0f);
        return mix(inner, outer, t);
    });
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

float Canvas::coverage(const Shape& shape, int px, int py) const {
    // Pixels well inside or well outside need no supersampling.
    constexpr float margin = 1.5f;
    Vec centre{px + 0.5f, py + 0.5f};
    float d = shape.distance(centre);
    // Without a clip, the huge negative distance counts as deep inside, so only the shape decides.
    float dc = clip_ ? clip_->distance(centre) : -1e9f;
    if (d > margin || dc > margin) return 0.0f;
    if (d < -margin && dc < -margin) return 1.0f;
    // Samples sit at offsets 0.125, 0.375, 0.625 and 0.875 on both axes; 8 hits of 16 give 0.5.
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            Vec p{px + (sx + 0.5f) / 4, py + (sy + 0.5f) / 4};
            if (shape.distance(p) < 0 && (!clip_ || clip_->distance(p) < 0)) ++inside;
        }
    return inside / 16.0f;
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    Box b = shape.box;
    if (clip_)
        b = {std::max(b.x0, clip_->box.x0), std::max(b.y0, clip_->box.y0), std::min(b.x1, clip_->box.x1),
             std::min(b.y1, clip_->box.y1)};
    // One spare pixel per side keeps soft edges; an empty overlap leaves the loops with nothing to
    // do.
    int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1),
        y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
    int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)) + 1),
        y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float cov = coverage(shape, x, y);
            if (cov <= 0) continue;
            Color c = paint.at({x + 0.5f, y + 0.5f});
            float a = c.a * cov;
            float* px = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            // The paint colour is straight, so it is multiplied by a here: white at 0.5 over an
            // empty pixel stores 0.5 in all four channels.
            px[0] = c.r * a + px[0] * (1 - a);
            px[1] = c.g * a + px[1] * (1 - a);
            px[2] = c.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
}

std::vector<unsigned char> Canvas::toRgba8() const {
    std::vector<unsigned char> out(pixels_.size());
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        float a = pixels_[i + 3];
        // Dividing by alpha restores the straight colour, 0.5 / 0.5 giving 255; empty pixels skip
        // the division and become 0.
        for (int k = 0; k < 3; ++k) out[i + k] = a > 0 ? byte(pixels_[i + k] / a) : 0;
        out[i + 3] = byte(a);
    }
    return out;
}

void fillOutlined(Canvas& canvas, const Shape& shape, const Paint& paint, Color rim, float rimWidth) {
    canvas.fill(shape, paint);
    canvas.stroke(shape, rimWidth, rim);
}

void fillOutlined(Canvas& canvas, const Shape& shape, Color color, float rimWidth) {
    fillOutlined(canvas, shape, Paint(color), darker(color, 0.3f), rimWidth);
}

void dropShadow(Canvas& canvas, const Shape& shape, float dx, float dy, float alpha) {
    canvas.fill(moved(shape, dx, dy), rgb(0x3A2414, alpha));
}

}  // namespace art
