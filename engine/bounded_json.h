// JSON text from a file, parsed with a depth limit. The game's files nest a few levels deep; a damaged or hostile
// file may nest a value a hundred thousand levels deep, which the library would copy, write and compare
// recursively, overflowing the stack. Containers deeper than the limit are kept empty.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace bounded_json {

inline constexpr int kMaxDepth = 64;

// `Json` is nlohmann::json or nlohmann::ordered_json. Without exceptions, text that is no JSON gives a discarded
// value (is_discarded()); with them, the library's parse_error says where it went wrong.
template <class Json>
Json Parse(std::string_view text, bool allowExceptions = false) {
    const typename Json::parser_callback_t cutDeepValues = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !opens || depth < kMaxDepth;
    };
    return Json::parse(text, cutDeepValues, allowExceptions);
}

}  // namespace bounded_json
