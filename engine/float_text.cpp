/*
 * Turns floating-point numbers into text and back, with the implementation behind ToChars* and
 * FromChars chosen at compile time. One is the standard library's; the other finds the shortest
 * digits by printing with more and more decimals until the text reads back to the same value, and
 * then lays them out with snprintf. Reading through strtod first rejects or cuts what strtod
 * accepts and from_chars does not. snprintf and strtod use the decimal point of the C locale, so
 * the fallback agrees with the library only while that is a dot.
 */
#include "engine/float_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

// libc++ has floating-point to_chars from version 14 on.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define SOLODEV_FLOAT_TO_CHARS 0
#else
#define SOLODEV_FLOAT_TO_CHARS 1
#endif

namespace {
// Reads in the type being printed: going through double would round a float twice and could accept
// or reject the wrong digits.
template <class F>
F ReadBack(const char* text);
template <>
double ReadBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}
template <>
float ReadBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}

// snprintf's text of `format` into [first, last), or value_too_large as to_chars reports it.
template <class... Args>
std::to_chars_result Print(char* first, char* last, const char* format, Args... args) {
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    // snprintf ends its text with a NUL, which to_chars does not write and which has no room when
    // the text fills the range exactly. Hence the detour through a string.
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    std::memcpy(first, text.data(), text.size());
    return {first + length, std::errc()};
}

// The fewest decimals of "%.*e" that read back to `value` (a finite number); its exponent in `exponent`.
template <class F>
int ShortestDecimals(F value, int* exponent) {
    // One digit stands before the point, so 17 significant digits of a double are 16 decimals and
    // 9 of a float are 8. That many always read back, so the loop need not test the last count.
    constexpr int kMost = std::numeric_limits<F>::max_digits10 - 1;
    char text[64];
    int decimals = 0;
    for (; decimals < kMost; ++decimals) {
        // For 0.25, no decimals give "2e-01", which reads back as 0.2; one decimal gives
        // "2.5e-01", which matches.
        std::snprintf(text, sizeof text, "%.*e", decimals, static_cast<double>(value));
        if (ReadBack<F>(text) == value) break;
    }
    // Printed again because a loop that ran out leaves the text with one decimal too few, and
    // rounding can shift the exponent.
    std::snprintf(text, sizeof text, "%.*e", decimals, static_cast<double>(value));
    *exponent = std::atoi(std::strchr(text, 'e') + 1);
    return decimals;
}

template <class F>
std::to_chars_result Scientific(char* first, char* last, F value) {
    // Infinity and NaN print without an exponent, and ShortestDecimals relies on finding an 'e'.
    if (!std::isfinite(value)) return Print(first, last, "%e", static_cast<double>(value));
    int exponent = 0;
    return Print(first, last, "%.*e", ShortestDecimals(value, &exponent), static_cast<double>(value));
}

// The shortest digits laid out without an exponent: as many decimals as the last of them needs.
template <class F>
std::to_chars_result Fixed(char* first, char* last, F value) {
    if (!std::isfinite(value)) return Print(first, last, "%f", static_cast<double>(value));
    int exponent = 0;
    const int decimals = ShortestDecimals(value, &exponent);
    // The exponent moves the point: 0.25 has 1 decimal and exponent -1, so 2 decimals are printed;
    // 1500 is "1.5e+03", and 1 - 3 is below zero, so none are.
    return Print(first, last, "%.*f", decimals > exponent ? decimals - exponent : 0, static_cast<double>(value));
}
}  // namespace

std::to_chars_result PrintfScientific(char* first, char* last, double value) { return Scientific(first, last, value); }
std::to_chars_result PrintfScientific(char* first, char* last, float value) { return Scientific(first, last, value); }
std::to_chars_result PrintfFixed(char* first, char* last, double value) { return Fixed(first, last, value); }
std::to_chars_result PrintfFixed(char* first, char* last, float value) { return Fixed(first, last, value); }
std::to_chars_result PrintfFixed(char* first, char* last, double value, int decimals) {
    return Print(first, last, "%.*f", decimals, value);
}

// `value` is written only on success, as from_chars does it.
std::from_chars_result StrtodFromChars(const char* first, const char* last, double& value) {
    // from_chars takes no leading space or plus sign, and no hexadecimal without being told.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+' ||
        (digits != last && std::isspace(static_cast<unsigned char>(*digits))))
        return {first, std::errc::invalid_argument};
    // The copy supplies the NUL that strtod needs and keeps it from reading past `last`.
    std::string text(first, last);
    // `x` is the index of a possible 'x' after the sign and the zero: in "-0x1p3" it is 2, so the
    // text is cut to "-0".
    if (const size_t x = static_cast<size_t>(digits - first) + 1;
        text.size() > x && text[x - 1] == '0' && (text[x] == 'x' || text[x] == 'X'))
        text.resize(x);  // "0x1p3" reads as 0 followed by "x1p3"
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an older ERANGE would be mistaken
    // for its own.
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // Carries the stopping place over from the copy to the caller's range: "1.5abc" stops at first
    // + 3.
    const char* ptr = first + (end - text.c_str());
    // strtod may report a subnormal result as out of range; from_chars takes it, and refuses only what is lost.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {ptr, std::errc::result_out_of_range};
    value = read;
    return {ptr, std::errc()};
}

#if SOLODEV_FLOAT_TO_CHARS
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
// Not forwarded to the double version, which would print the digits needed to tell doubles apart:
// 0.1f would come out as 0.10000000149011612 in value.
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
std::to_chars_result ToCharsFixed(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
// Needs no float twin: a float converts to double exactly, so a given number of decimals comes out
// the same.
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}
#else
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return StrtodFromChars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return PrintfScientific(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return PrintfScientific(first, last, value);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value) { return PrintfFixed(first, last, value); }
std::to_chars_result ToCharsFixed(char* first, char* last, float value) { return PrintfFixed(first, last, value); }
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals) {
    return PrintfFixed(first, last, value, decimals);
}
#endif
