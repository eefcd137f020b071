// Animation curves: keys of (time, value, in-tangent, out-tangent) evaluated with cubic Hermite segments,
// clamped outside the first and last key.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

struct CurveKey {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // From [[t, v], ...] or [[t, v, in, out], ...]; `fallback` when the value has no usable keys.
    static AnimationCurve FromJson(const nlohmann::json& keys, const AnimationCurve& fallback);

    float Evaluate(float t) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};
