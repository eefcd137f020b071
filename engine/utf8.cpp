/*
 * Validates, decodes, encodes and cuts UTF-8 text that may contain broken bytes. One check decides
 * whether a whole sequence stands at a position, and the walks over the text build on it. They all
 * count an invalid byte as one character and move on by a single byte, so lengths and prefixes
 * agree.
 */
#include "engine/utf8.h"

namespace utf8 {
// Needs a non-empty view. Returns the length of the sequence, or, with whole set to false, how
// many bytes fit before it broke off: E2 82 at the end of the text gives 2, E2 followed by 'A'
// gives 1.
std::size_t SequenceStart(std::string_view s, bool& whole) {
    const auto lead = static_cast<unsigned char>(s[0]);
    whole = true;
    if (lead < 0x80) return 1;
    // Bytes 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5
    // upwards would pass U+10FFFF; none can lead.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    whole = false;
    if (length == 0) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= s.size()) return i;
        const auto b = static_cast<unsigned char>(s[i]);
        // The second byte of some leads has a narrower range (no overlong forms, no surrogates, nothing past
        // U+10FFFF).
        unsigned char low = 0x80, high = 0xBF;
        if (i == 1 && lead == 0xE0) low = 0xA0;
        if (i == 1 && lead == 0xED) high = 0x9F;
        if (i == 1 && lead == 0xF0) low = 0x90;
        if (i == 1 && lead == 0xF4) high = 0x8F;
        if (b < low || b > high) return i;
    }
    whole = true;
    return length;
}

namespace {
// Length of the valid sequence starting at i, or 0 when it is invalid.
size_t SequenceLength(std::string_view s, size_t i, uint32_t* cp) {
    bool whole;
    const size_t len = SequenceStart(s.substr(i), whole);
    if (!whole) return 0;
    // Indexed by length, strips the length marker from the lead byte. E2 82 AC: 2, then 2 * 64 + 2
    // = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
    static constexpr uint32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t value = static_cast<unsigned char>(s[i]) & kLeadMask[len];
    for (size_t k = 1; k < len; ++k) value = (value << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    *cp = value;
    return len;
}
}  // namespace

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp;
        size_t len = SequenceLength(text, i, &cp);
        if (len == 0) {
            // U+FFFD in UTF-8, one for each bad byte: E2 82 'A' becomes two of them and the 'A'.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::vector<uint32_t> Decode(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp;
        size_t len = SequenceLength(text, i, &cp);
        if (len == 0) {
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

// Splits the code point into groups of six bits: U+00E9 becomes C3 (C0 with 3) and A9 (80 with
// 29).
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Compares code points, not bytes, because A0 also occurs inside other characters. Rebuilding from
// the decoded text turns invalid bytes into U+FFFD.
std::string Trim(std::string_view text) {
    auto space = [](uint32_t cp) { return cp == ' ' || (cp >= '\t' && cp <= '\r') || cp == 0xA0 || cp == 0x3000; };
    std::vector<uint32_t> cps = Decode(text);
    size_t first = 0, last = cps.size();
    while (first < last && space(cps[first])) ++first;
    while (last > first && space(cps[last - 1])) --last;
    std::string out;
    for (size_t i = first; i < last; ++i) Append(out, cps[i]);
    return out;
}

size_t Length(std::string_view text) { return Decode(text).size(); }

// Cuts between characters and copies the original bytes, invalid ones included: two characters of
// "né!" are three bytes.
std::string Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        uint32_t cp;
        size_t len = SequenceLength(text, i, &cp);
        i += len == 0 ? 1 : len;
    }
    return std::string(text.substr(0, i));
}

// The dots come on top of count: "hello" cut to 3 gives "hel...".
std::string Shorten(std::string_view text, size_t count) {
    std::string prefix = Prefix(text, count);
    if (prefix.size() < text.size()) prefix += "...";
    return prefix;
}
}  // namespace utf8
