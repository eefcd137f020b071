#include "engine/utf8.h"

namespace utf8 {
namespace {
// Length of the valid sequence starting at i, or 0 when it is invalid.
size_t SequenceLength(std::string_view s, size_t i, uint32_t* cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t value;
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, value = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, value = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, value = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        value = (value << 6) | (b & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kMin[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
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

std::string Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        uint32_t cp;
        size_t len = SequenceLength(text, i, &cp);
        i += len == 0 ? 1 : len;
    }
    return std::string(text.substr(0, i));
}

std::string Shorten(std::string_view text, size_t count) {
    std::string prefix = Prefix(text, count);
    if (prefix.size() < text.size()) prefix += "...";
    return prefix;
}
}  // namespace utf8
