// Integer steps and double-to-integer conversions that stay inside their type. A long game (or a save someone
// edited) can carry counts past the 64-bit limit and money to infinity; these clamp to the limit instead of
// wrapping, which is undefined behaviour in C++ and turns a fan count negative.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// The integer nearest below `value` within Int's range: NaN is 0, anything past an end is that end.
template <typename Int>
constexpr Int SaturatingCast(double value) {
    static_assert(std::is_integral_v<Int>);
    using L = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    // The largest Int is not always a double; 2^(digits) is, and every double below it converts safely.
    constexpr double kUpper = static_cast<double>(L::max() / 2 + 1) * 2.0;
    if (value >= kUpper) return L::max();
    if (value <= static_cast<double>(L::min())) return L::min();
    return static_cast<Int>(value);
}

// a + b, clamped to Int's range.
template <typename Int>
constexpr Int SaturatingAdd(Int a, Int b) {
    static_assert(std::is_integral_v<Int>);
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// a - b, clamped to Int's range.
template <typename Int>
constexpr Int SaturatingSub(Int a, Int b) {
    static_assert(std::is_integral_v<Int>);
    Int difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// `value` in the narrower type To, clamped to its range.
template <typename To, typename From>
constexpr To SaturatingNarrow(From value) {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From> && std::is_signed_v<To> &&
                  std::is_signed_v<From> && sizeof(To) <= sizeof(From));
    using L = std::numeric_limits<To>;
    if (value > static_cast<From>(L::max())) return L::max();
    if (value < static_cast<From>(L::min())) return L::min();
    return static_cast<To>(value);
}

// `value` as a 32-bit float, clamped to the largest finite floats instead of the undefined conversion of a double
// beyond their range (NaN stays NaN).
constexpr float SaturatingFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest) return std::numeric_limits<float>::max();
    if (value < -kLargest) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}
