/*
 * Turns numbers into display text and fills message patterns. CompactFigure is the centre: it
 * writes small figures whole, tries the current units in rising order and falls back to a power of
 * ten, while PlainFigure and ConditionFigures build on it. The units are shared state, replaced
 * through UseFigureUnits, so the same value can read differently after a change of language.
 */
#include "game/core/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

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
                // The number must fill the braces and have an argument, so "{0a}" or an index too
                // large is copied as it stands.
                if (ec == std::errc() && ptr == digits.data() + digits.size() && index < args.size()) {
                    out += args[index];
                    // The loop's own step then passes the closing brace. Inserted text isn't
                    // scanned again, so a "{1}" inside an argument stays literal.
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
    // Only text with a point is trimmed, or "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value can round to nothing: -0.001 with two decimals goes from "-0.00" to
    // "-0" and is returned as "0".
    return text == "-0" ? "0" : text;
}

// A whole number up to 99999, then each unit of the language while the figure in it stays below its limit; past
// the last one, the power of ten.
constexpr double kWholeLimit = 1e5;
// Starts with the Chinese units on first use; the reference lets UseFigureUnits replace them in
// place.
FigureUnits& CurrentUnits() {
    static FigureUnits units = ChineseFigureUnits();
    return units;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool ReadDouble(std::string_view text, double& value) {
    text = TrimSpaces(text);
    const auto [ptr, ec] = FromChars(text.data(), text.data() + text.size(), value);
    // Accepts only text that is a number from end to end, finite and above 0, so a size can later
    // be divided by.
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value) && value > 0;
}

double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
}  // namespace

// Each size times the limit is the next size (1e4 * 1e4 = 1e8, 1e8 * 1e4 = 1e12), so the next unit
// takes over at 1 without a gap.
FigureUnits ChineseFigureUnits() { return {{{1e4, "万", 1}, {1e8, "亿", 2}, {1e12, "万亿", 2}}, 1e4}; }

bool ParseFigureUnits(std::string_view units, std::string_view limit, FigureUnits& out, std::string& why) {
    // Collected in a local and moved to `out` only at the end, so a failed read leaves `out`
    // unchanged.
    FigureUnits read{{}, 0};
    if (!ReadDouble(limit, read.limit) || read.limit < 10) {
        why = "the limit \"" + std::string(limit) + "\" is no number of 10 or more";
        return false;
    }
    while (!TrimSpaces(units).empty()) {
        const size_t end = std::min(units.find(';'), units.size());
        const std::string_view entry = TrimSpaces(units.substr(0, end));
        // The last entry may have no ';', and then end + 1 would reach beyond the text; the min
        // keeps the removal within it.
        units.remove_prefix(std::min(end + 1, units.size()));
        // The first and last spaces split the entry: "1e4 万 1" gives size 1e4, suffix 万 and
        // decimals 1. With a single space both positions are the same, the suffix comes out empty
        // and the entry is refused.
        const size_t a = entry.find(' '), b = entry.rfind(' ');
        FigureUnit unit{0, "", 0};
        const std::string_view suffix = a == std::string_view::npos ? "" : TrimSpaces(entry.substr(a, b - a));
        const std::string_view decimals = b == std::string_view::npos ? "" : entry.substr(b + 1);
        if (suffix.empty() || !ReadDouble(entry.substr(0, a), unit.size) || decimals.size() != 1 || decimals[0] < '0' ||
            decimals[0] > '3' || (!read.units.empty() && unit.size <= read.units.back().size)) {
            why = "the unit \"" + std::string(entry) + "\" is not \"size suffix decimals\" with sizes rising";
            return false;
        }
        unit.suffix = suffix;
        unit.decimals = decimals[0] - '0';
        read.units.push_back(std::move(unit));
    }
    if (read.units.empty()) {
        why = "no unit is given";
        return false;
    }
    out = std::move(read);
    return true;
}

void UseFigureUnits(FigureUnits units) { CurrentUnits() = std::move(units); }

std::string WholeNumber(double value) {
    const double r = std::round(Finite(value));  // halves away from zero
    // Also catches negative zero: -0.4 rounds to -0.0, which would otherwise be written with its
    // sign.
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
    // Tests the rounded size, so 99999.6 counts as 100000 and goes on to the units.
    if (std::round(size) < kWholeLimit) return WholeNumber(v);
    const FigureUnits& units = CurrentUnits();
    for (const FigureUnit& unit : units.units) {
        // Rounded before the comparison: 99999999 is 9999.9999万, which rounds to 10000 and isn't
        // below the limit, so the next unit writes it as "1亿".
        const double inUnit = RoundedTo(size / unit.size, unit.decimals);
        if (inUnit < units.limit) return sign + Trimmed(inUnit, unit.decimals) + unit.suffix;
    }
    int exponent = static_cast<int>(std::floor(std::log10(size)));
    double mantissa = RoundedTo(size / std::pow(10.0, exponent), 2);
    // Rounding can lift the mantissa to 10: 9.999e20 gives 10 with exponent 20, which is brought
    // back to 1 and 21, "1e21".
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
    // Matching texts matter only while the condition is unmet. For 199999.7 of 200000 both read
    // "20万", and flooring then gives "199999" where rounding would give "200000".
    std::string a = CompactFigure(have), b = CompactFigure(need);
    // Rounded down: what is short of the need never reads as the need itself.
    if (have < need && a == b) return {WholeNumber(std::floor(have)), WholeNumber(need)};
    return {std::move(a), std::move(b)};
}
