/*
 * Interpolates a value over time with a cubic between neighbouring keys, holding the end values
 * outside them. The constructor sorts the keys by time, which the binary search in Evaluate relies
 * on.
 */
#include "engine/curve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& keys, const AnimationCurve& fallback) {
    if (!keys.is_array()) return fallback;
    std::vector<CurveKey> out;
    for (auto& k : keys) {
        // One malformed key rejects the whole list, while missing or non-numeric tangents only
        // leave that key flat.
        if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) return fallback;
        CurveKey key{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        out.push_back(key);
    }
    if (out.empty()) return fallback;
    return AnimationCurve(std::move(out));
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Times at or beyond the ends have returned above, so next has a key before it; upper_bound
    // passes keys at t itself, keeping dt above 0.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to s: Linear(0, 0, 2, 4) at 0.5
    // gives 0.5625 + 0.625 - 0.1875 = 1.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
