#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "color.h"
#include "shape.h"

namespace art {

// What colour a filled shape gets at each pixel.
struct Paint {
    std::function<Color(Vec)> at;
    Paint(Color c) : at([c](Vec) { return c; }) {}
    explicit Paint(std::function<Color(Vec)> f) : at(std::move(f)) {}
};

Paint linear(Vec from, Color fromColor, Vec to, Color toColor);
Paint radial(Vec center, float radius, Color inner, Color outer);

// RGBA picture with premultiplied float pixels; shapes are anti-aliased by 4x4 supersampling.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const Paint& paint);
    void stroke(const Shape& shape, float width, const Paint& paint) { fill(outline(shape, width), paint); }
    // Everything drawn afterwards stays inside the clip shape (nullopt removes it).
    void setClip(std::optional<Shape> clip) { clip_ = std::move(clip); }

    // 8-bit straight RGBA rows, top to bottom.
    std::vector<unsigned char> toRgba8() const;

private:
    float coverage(const Shape& shape, int px, int py) const;

    int width_, height_;
    std::vector<float> pixels_;  // premultiplied r,g,b,a
    std::optional<Shape> clip_;
};

// Flat-style fill: the shape in its colour with a thin, slightly darker rim.
void fillOutlined(Canvas& canvas, const Shape& shape, const Paint& paint, Color rim, float rimWidth = 2.5f);
void fillOutlined(Canvas& canvas, const Shape& shape, Color color, float rimWidth = 2.5f);
// Soft flat shadow of a shape, offset down-right.
void dropShadow(Canvas& canvas, const Shape& shape, float dx, float dy, float alpha = 0.18f);

bool writePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace art
