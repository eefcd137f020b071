// The elements of one array member of a JSON object's text, found by one pass over the bytes without parsing them:
// so that a long list (a long career's archive) can be parsed piece by piece, on several threads, and the rest of
// the object without it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace json_slices {

struct ArrayMember {
    std::size_t begin = 0, end = 0;          // the array's text, from its '[' to just past its ']'
    std::vector<std::string_view> elements;  // the text between its commas, whitespace and all
};

// The array that the top-level object of `text` holds under `key`. Nothing when the text is no object, when the key
// is there more than once or not with an array, when a top-level key is written with an escape (it could be the
// same key), when an element starts with a byte-order mark (which a parser skips at the start of its input only), when
// the text holds a NUL byte (which a parser takes for the end of its input: a piece could end early where the whole
// text is refused), or when anything nests deeper than `maxDepth`; a parse of the whole text then decides. The pieces
// are not checked further: the text is JSON with that array exactly when the object with the array's text replaced by
// "[]" and each element, parsed alone, are JSON (an empty element, as in "[1,,2]", is not).
std::optional<ArrayMember> FindArrayMember(std::string_view text, std::string_view key, int maxDepth);

}  // namespace json_slices
