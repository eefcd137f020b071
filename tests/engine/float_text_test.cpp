// The floating-point text of engine/float_text: where the standard library lacks floating-point to_chars and
// from_chars (the web build's), snprintf and strtod stand in; here both are held to the standard library's own
// results on the numbers that make such conversions go wrong and on many drawn at random.
#include "engine/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
char buffer[1200];

template <class F>
std::string Text(std::to_chars_result (*convert)(char*, char*, F), F value) {
    const auto [end, ec] = convert(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "error";
}
template <class F>
std::string Std(F value, std::chars_format format) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return ec == std::errc() ? std::string(buffer, end) : "error";
}

template <class F>
void ExpectAsStandardLibrary(F value) {
    SCOPED_TRACE(Std(value, std::chars_format::general));
    EXPECT_EQ(Text<F>(PrintfScientific, value), Std(value, std::chars_format::scientific));
    EXPECT_EQ(Text<F>(PrintfFixed, value), Std(value, std::chars_format::fixed));
}

template <class F>
std::vector<F> HardNumbers() {
    using L = std::numeric_limits<F>;
    // Zeros, ones, fractions without an end, the edges of the plain notation, integers past the mantissa, limits.
    std::vector<F> values = {F(0),     -F(0),       F(1),     F(-1),           F(0.1),      F(0.3),
                             F(2) / 3, F(1e-4),     F(1e-5),  F(1e15),         F(1e16),     F(123456.789),
                             F(1e23),  F(9e15),     F(5e-7),  F(100000),       F(16777217), F(9007199254740993.0),
                             L::max(), L::lowest(), L::min(), L::denorm_min(), L::epsilon()};
    for (int e = L::min_exponent10; e <= L::max_exponent10; ++e) values.push_back(std::pow(F(10), F(e)));
    return values;
}

// Numbers of every size: random bit patterns, the non-finite ones left out.
template <class F, class Bits>
std::vector<F> RandomNumbers(int count) {
    std::mt19937_64 random(20240601);
    std::vector<F> values;
    while (static_cast<int>(values.size()) < count) {
        const Bits bits = static_cast<Bits>(random());
        F value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

TEST(FloatTextTest, PrintfWritesTheStandardLibrarysShortestDigits) {
    for (double v : HardNumbers<double>()) ExpectAsStandardLibrary(v);
    for (float v : HardNumbers<float>()) ExpectAsStandardLibrary(v);
    for (double v : RandomNumbers<double, uint64_t>(20000)) ExpectAsStandardLibrary(v);
    for (float v : RandomNumbers<float, uint32_t>(20000)) ExpectAsStandardLibrary(v);
}

TEST(FloatTextTest, PrintfWritesGivenDecimalsAndTheNonFiniteAsTheStandardLibrary) {
    for (double v : {0.0, 0.5, 1.5, 2.5, -0.5, 1234.5678, 1e20, 1e-20, -7.25}) {
        for (int decimals : {0, 1, 2, 6}) {
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
            const std::string expected(buffer, end);
            const auto printed = PrintfFixed(buffer, buffer + sizeof buffer, v, decimals);
            EXPECT_EQ(std::string(buffer, printed.ptr), expected) << v << " with " << decimals;
        }
    }
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Text<double>(PrintfScientific, v), Std(v, std::chars_format::scientific));
        EXPECT_EQ(Text<double>(PrintfFixed, v), Std(v, std::chars_format::fixed));
    }
}

TEST(FloatTextTest, PrintfReportsATooSmallBufferAsTheStandardLibrary) {
    char small[4];
    for (double v : {123456.0, 0.000123, 1e300}) {
        EXPECT_EQ(PrintfScientific(small, small + sizeof small, v).ec, std::errc::value_too_large) << v;
        EXPECT_EQ(PrintfFixed(small, small + sizeof small, v).ec, std::errc::value_too_large) << v;
        EXPECT_EQ(std::to_chars(small, small + sizeof small, v, std::chars_format::fixed).ec,
                  std::errc::value_too_large);
    }
}

TEST(FloatTextTest, StrtodReadsAsTheStandardLibrary) {
    // Plain, signed and exponent forms; what from_chars refuses (a plus sign, spaces, hexadecimal, nothing);
    // the non-finite words; numbers too large, too small, subnormal and with more digits than a double holds.
    // clang-format off
    const std::vector<std::string> texts = {
        "1", "-2.5", "1e5", "1E-3", ".5", "5.", "-0", "007", "1e", "1e+", "1.5x",
        "+1", " 1", "-", "- 1", "", "abc", "0x10", "-0x1p3",
        "inf", "-INF", "infinity", "nan",
        "1e999", "-1e999", "1e-310", "1e-400", "2.2250738585072011e-308", "123456789012345678901234567890"};
    // clang-format on
    for (const std::string& s : texts) {
        SCOPED_TRACE("\"" + s + "\"");
        const char *text = s.data(), *last = s.data() + s.size();
        double expected = 42, value = 42;
        const auto standard = std::from_chars(text, last, expected);
        const auto stand_in = StrtodFromChars(text, last, value);
        EXPECT_EQ(stand_in.ec, standard.ec);
        EXPECT_EQ(stand_in.ptr - text, standard.ptr - text);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(value));
        else
            EXPECT_EQ(value, expected);
    }
}
}  // namespace
