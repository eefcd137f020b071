/*
 * Cuts one array of a top-level JSON object into its elements by tracking only strings and nesting
 * depth. Each element is a view into the caller's text, which must outlive the result. Whatever
 * the scan cannot settle with certainty ends it with nothing.
 */
#include "engine/json_slices.h"

namespace json_slices {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}
}  // namespace

std::optional<ArrayMember> FindArrayMember(std::string_view text, std::string_view key, int maxDepth) {
    std::size_t i = SkipSpace(text, text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    ArrayMember found;
    bool have = false;
    int depth = 0;
    int arrayDepth = 0;           // the depth inside the array found, while in it
    std::size_t elementFrom = 0;  // where the current element of that array starts
    const auto endElement = [&](std::size_t at) {
        const std::string_view element = text.substr(elementFrom, at - elementFrom);
        if (element.starts_with("\xEF\xBB\xBF")) return false;
        found.elements.push_back(element);
        return true;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return std::nullopt;  // a parser takes it for the end of its input
        // Strings are stepped over whole, so brackets and commas inside them do not count.
        if (c == '"') {
            const std::size_t from = ++i;
            bool escaped = false;
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\0') return std::nullopt;
                // Skips the character after a backslash too, so that an escaped quote does not end
                // the string.
                if (text[i] == '\\') escaped = true, ++i;
                ++i;
            }
            if (i >= text.size()) return std::nullopt;
            // Only strings directly in the top-level object can be its keys.
            if (depth != 1) continue;
            const std::size_t colon = SkipSpace(text, i + 1);
            if (colon >= text.size() || text[colon] != ':') continue;  // a value, not a key
            if (escaped) return std::nullopt;
            if (text.substr(from, i - from) != key) continue;
            const std::size_t value = SkipSpace(text, colon + 1);
            if (have || value >= text.size() || text[value] != '[') return std::nullopt;
            have = true;
            found.begin = value;
            // The loop's own step then moves past the '[', so the depth has to be raised here and
            // not in the bracket branch.
            i = value;
            if (++depth > maxDepth) return std::nullopt;
            arrayDepth = depth;
            elementFrom = value + 1;
            // "[]" and "[ ]" have no element; any other text between the brackets is at least one
            if (const std::size_t next = SkipSpace(text, value + 1); next < text.size() && text[next] == ']') {
                found.end = next + 1;
                i = next;
                --depth;
                arrayDepth = 0;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return std::nullopt;
        } else if (c == ']' || c == '}') {
            // In {"a":[1,[2,3]]} the array is at depth 2. The inner bracket closes at depth 3 and
            // ends nothing; the outer one ends the element "[2,3]".
            if (depth == arrayDepth && arrayDepth > 0) {
                if (c != ']' || !endElement(i)) return std::nullopt;
                found.end = i + 1;
                arrayDepth = 0;
            }
            if (--depth == 0) {
                // Only whitespace may follow the object.
                if (SkipSpace(text, i + 1) != text.size()) return std::nullopt;
                if (!have) return std::nullopt;
                return found;
            }
        } else if (c == ',' && depth == arrayDepth && arrayDepth > 0) {
            // Commas of nested arrays and objects are deeper and do not separate elements.
            if (!endElement(i)) return std::nullopt;
            elementFrom = i + 1;
        }
    }
    // The text ended before its object was closed.
    return std::nullopt;
}

}  // namespace json_slices
