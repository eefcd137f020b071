// JSON text from a file, parsed with a depth limit. The game's files nest a few levels deep; a damaged or hostile
// file may nest a value a hundred thousand levels deep, which the library would copy, write and compare
// recursively, overflowing the stack. Containers deeper than the limit are kept empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bounded_json {

inline constexpr int kMaxDepth = 64;

// The most arrays and objects open at once anywhere in `text` (brackets in strings do not count).
inline int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// `Json` is nlohmann::json or nlohmann::ordered_json. Without exceptions, text that is no JSON gives a discarded
// value (is_discarded()); with them, the library's parse_error says where it went wrong.
template <class Json>
Json Parse(std::string_view text, bool allowExceptions = false) {
    // With a callback the library looks through a container's elements again at the end of each of them, which costs
    // the square of a long list's length (a long career's archive): text within the limit is parsed without one.
    if (NestingDepth(text) <= kMaxDepth) return Json::parse(text, nullptr, allowExceptions);
    const typename Json::parser_callback_t cutDeepValues = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !opens || depth < kMaxDepth;
    };
    return Json::parse(text, cutDeepValues, allowExceptions);
}

}  // namespace bounded_json
