/*
 * Describes shapes as signed distance functions: negative inside, zero on the edge, positive
 * outside, each paired with a box around the shape. Basic shapes compute the distance directly;
 * the combining functions wrap the distance functions of their operands in a new one and derive a
 * new box. The wrapped functions are copied, so a result does not depend on its operands staying
 * alive. Box and distance must be changed together, or the box no longer encloses the shape.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

float length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float segmentDistance(Vec p, Vec a, Vec b) {
    Vec pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
    float len2 = ba.x * ba.x + ba.y * ba.y;
    // t is the nearest position along the segment, held to its ends. Equal end points would divide
    // by zero, so they count as a single point.
    float t = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f) : 0.0f;
    return length({pa.x - ba.x * t, pa.y - ba.y * t});
}

// Needs at least one point, since the first one starts the box.
Box boundsOf(const std::vector<Vec>& points, float pad) {
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

// c and s are the cosine and sine of the angle; passing -s turns back by the same angle.
Vec turn(Vec p, Vec pivot, float c, float s) {
    float x = p.x - pivot.x, y = p.y - pivot.y;
    return {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
}

}  // namespace

Shape circle(Vec c, float r) {
    return {[=](Vec p) { return length({p.x - c.x, p.y - c.y}) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec c, float rx, float ry) {
    // Good approximation of the ellipse distance (first-order correction of the scaled circle).
    return {[=](Vec p) {
                float x = p.x - c.x, y = p.y - c.y;
                // k0 is 1 on the edge. With rx 60 and ry 10, a point 66 to the right has k0 = 1.1
                // and k1 = 66/3600, which gives a distance of 6.
                float k0 = length({x / rx, y / ry});
                float k1 = length({x / (rx * rx), y / (ry * ry)});
                // At the exact centre the formula would be 0/0; the nearest edge is the smaller
                // radius away.
                if (k1 == 0) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape roundRect(float x, float y, float w, float h, float r) {
    // A larger radius would make the half sizes below negative. At the limit the short sides
    // become half circles, as in the base of cloud.
    r = std::min({r, w / 2, h / 2});
    Vec c{x + w / 2, y + h / 2};
    float hx = w / 2 - r, hy = h / 2 - r;
    return {[=](Vec p) {
                float qx = std::abs(p.x - c.x) - hx, qy = std::abs(p.y - c.y) - hy;
                float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x, y, x + w, y + h}};
}

Shape rect(float x, float y, float w, float h) { return roundRect(x, y, w, h, 0); }

Shape polygon(std::vector<Vec> pts) {
    // Must come before the move below, which empties pts.
    Box box = boundsOf(pts, 0);
    return {[pts = std::move(pts)](Vec p) {
                float d = 1e9f;
                int winding = 0;
                for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
                    Vec a = pts[i], b = pts[(i + 1) % n];
                    d = std::min(d, segmentDistance(p, a, b));
                    float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
                    // Each edge includes one end height and excludes the other, so a corner shared
                    // by two edges is not counted twice. Any winding other than zero is inside, so
                    // the points may run in either direction.
                    if (a.y <= p.y && b.y > p.y && cross > 0) ++winding;
                    if (a.y > p.y && b.y <= p.y && cross < 0) --winding;
                }
                return winding != 0 ? -d : d;
            },
            box};
}

Shape line(Vec a, Vec b, float width) { return polyline({a, b}, width); }

Shape polyline(std::vector<Vec> pts, float width) {
    Box box = boundsOf(pts, width / 2);
    return {[pts = std::move(pts), half = width / 2](Vec p) {
                float d = 1e9f;
                for (std::size_t i = 0; i + 1 < pts.size(); ++i)
                    d = std::min(d, segmentDistance(p, pts[i], pts[i + 1]));
                // A single point has no segment and becomes a round dot.
                if (pts.size() == 1) d = length({p.x - pts[0].x, p.y - pts[0].y});
                return d - half;
            },
            box};
}

Vec onCircle(Vec c, float r, float deg) {
    float a = deg * std::numbers::pi_v<float> / 180.0f;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

Shape arc(Vec c, float r, float fromDeg, float toDeg, float width) {
    // About one step per 4 degrees, at least four: the cup handle from -70 to 80 gets 37.
    int steps = std::max(4, static_cast<int>(std::abs(toDeg - fromDeg) / 4));
    std::vector<Vec> pts;
    for (int i = 0; i <= steps; ++i) pts.push_back(onCircle(c, r, fromDeg + (toDeg - fromDeg) * i / steps));
    return polyline(std::move(pts), width);
}

Shape outline(const Shape& s, float width) {
    float half = width / 2;
    return {[d = s.distance, half](Vec p) { return std::abs(d(p)) - half; },
            {s.box.x0 - half, s.box.y0 - half, s.box.x1 + half, s.box.y1 + half}};
}

Shape unite(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](Vec p) { return std::min(da(p), db(p)); },
            {std::min(a.box.x0, b.box.x0), std::min(a.box.y0, b.box.y0), std::max(a.box.x1, b.box.x1),
             std::max(a.box.y1, b.box.y1)}};
}

Shape intersect(const Shape& a, const Shape& b) {
    // If the operands lie apart, the box can come out with x0 greater than x1, meaning empty.
    return {[da = a.distance, db = b.distance](Vec p) { return std::max(da(p), db(p)); },
            {std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
             std::min(a.box.y1, b.box.y1)}};
}

Shape subtract(const Shape& a, const Shape& b) {
    // Cutting never enlarges a, so its box still holds.
    return {[da = a.distance, db = b.distance](Vec p) { return std::max(da(p), -db(p)); }, a.box};
}

Shape moved(const Shape& s, float dx, float dy) {
    return {[d = s.distance, dx, dy](Vec p) {
                return d({p.x - dx, p.y - dy});
            },
            {s.box.x0 + dx, s.box.y0 + dy, s.box.x1 + dx, s.box.y1 + dy}};
}

Shape rotated(const Shape& s, Vec pivot, float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(a), sn = std::sin(a);
    // All four corners are turned, because the new upright box may touch any of them; it can be
    // larger than the shape.
    std::vector<Vec> corners{turn({s.box.x0, s.box.y0}, pivot, c, sn), turn({s.box.x1, s.box.y0}, pivot, c, sn),
                             turn({s.box.x0, s.box.y1}, pivot, c, sn), turn({s.box.x1, s.box.y1}, pivot, c, sn)};
    // Sample the original shape at the point turned back by the same angle.
    return {[d = s.distance, pivot, c, sn](Vec p) { return d(turn(p, pivot, c, -sn)); }, boundsOf(corners, 0)};
}

}  // namespace art
