#pragma once

#include <functional>
#include <vector>

namespace art {

struct Vec {
    float x = 0, y = 0;
};

// Axis-aligned bounds in pixels.
struct Box {
    float x0, y0, x1, y1;
};

// A shape is a signed distance (negative inside) plus the box that contains it.
// The distance only has to be exact near the edge and never larger than the true one,
// which lets the rasterizer skip pixels far from any edge.
struct Shape {
    std::function<float(Vec)> distance;
    Box box;
};

Shape circle(Vec center, float radius);
Shape ellipse(Vec center, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape rect(float x, float y, float w, float h);
Shape polygon(std::vector<Vec> points);
Shape line(Vec a, Vec b, float width);
Shape polyline(std::vector<Vec> points, float width);
// Stroked arc; angles in degrees, 0 = right, growing clockwise (y points down).
Shape arc(Vec center, float radius, float fromDeg, float toDeg, float width);
// Point on a circle using the same angle convention as arc().
Vec onCircle(Vec center, float radius, float deg);

// A band of the given width centred on the edge of s.
Shape outline(const Shape& s, float width);
Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape moved(const Shape& s, float dx, float dy);
Shape rotated(const Shape& s, Vec pivot, float degrees);

}  // namespace art
