#include "game/core/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/float_text.h"

std::string FormatMessage(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (ec == std::errc() && ptr == digits.data() + digits.size() && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

namespace {
// Plain decimal digits, never an exponent ("100000", not "1e+05"); room for the longest double.
template <class T>
std::string PlainShortest(T value) {
    char buf[400];
    auto [ptr, ec] = ToCharsFixed(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// The largest finite double stands for anything beyond it, and a value that is no number reads as 0.
double Finite(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLargest = std::numeric_limits<double>::max();
    return value > kLargest ? kLargest : (value < -kLargest ? -kLargest : value);
}

// `value` rounded to `decimals` decimals, written without trailing zeros.
std::string Trimmed(double value, int decimals) {
    char buf[400];  // every digit of the largest double
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

struct Unit {
    double size;
    const char* suffix;
    int decimals;
};
// A whole number up to 99999, then each unit while the figure in it stays below 10^4; past the last one, the
// power of ten.
constexpr Unit kUnits[] = {{1e4, "万", 1}, {1e8, "亿", 2}, {1e12, "万亿", 2}};
constexpr double kWholeLimit = 1e5, kUnitLimit = 1e4;

double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
}  // namespace

std::string WholeNumber(double value) {
    const double r = std::round(Finite(value));  // halves away from zero
    if (r == 0) return "0";
    return PlainShortest(r);
}

std::string ShortestNumber(double value) { return PlainShortest(value); }
std::string ShortestNumber(float value) { return PlainShortest(value); }

std::string DecimalText(double value) { return Trimmed(Finite(value), 2); }

std::string CompactFigure(double value) {
    const double v = Finite(value);
    const double size = std::fabs(v);
    const std::string sign = v < 0 ? "-" : "";
    if (std::round(size) < kWholeLimit) return WholeNumber(v);
    for (const Unit& unit : kUnits) {
        const double inUnit = RoundedTo(size / unit.size, unit.decimals);
        if (inUnit < kUnitLimit) return sign + Trimmed(inUnit, unit.decimals) + unit.suffix;
    }
    int exponent = static_cast<int>(std::floor(std::log10(size)));
    double mantissa = RoundedTo(size / std::pow(10.0, exponent), 2);
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return sign + Trimmed(mantissa, 2) + "e" + std::to_string(exponent);
}

std::string PlainFigure(double value) {
    const double v = Finite(value);
    return std::fabs(v) < 1e8 ? PlainShortest(v) : CompactFigure(v);
}

std::pair<std::string, std::string> ConditionFigures(double have, double need) {
    std::string a = CompactFigure(have), b = CompactFigure(need);
    // Rounded down: what is short of the need never reads as the need itself.
    if (have < need && a == b) return {WholeNumber(std::floor(have)), WholeNumber(need)};
    return {std::move(a), std::move(b)};
}
