#include "game/core/text_format.h"

#include <charconv>
#include <cmath>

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

std::string WholeNumber(double value) {
    const double r = std::round(value);  // halves away from zero
    if (r == 0) return "0";
    char buf[64];
    auto [ptr, ec] = ToCharsFixed(buf, buf + sizeof buf, r, 0);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

namespace {
// Plain decimal digits, never an exponent ("100000", not "1e+05"); room for the longest double.
template <class T>
std::string PlainShortest(T value) {
    char buf[400];
    auto [ptr, ec] = ToCharsFixed(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}
}  // namespace

std::string ShortestNumber(double value) { return PlainShortest(value); }
std::string ShortestNumber(float value) { return PlainShortest(value); }
