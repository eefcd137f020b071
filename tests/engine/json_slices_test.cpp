// Finding the elements of one array member in an object's text, and where the finder must leave it to a parser.
#include "engine/json_slices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace std::string_literals;

// Builds owned strings from the pieces, so a whole list can be compared at once and a mismatch
// prints both lists.
std::vector<std::string> Elements(const json_slices::ArrayMember& found) {
    return {found.elements.begin(), found.elements.end()};
}

// Only commas at the array's own depth split it, and pieces stay untrimmed: in the first case the
// comma in [2, 3] splits nothing and the second piece keeps its leading space.
TEST(JsonSlices, TheElementsOfTheArrayAreTheTextBetweenItsCommas) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> elements;
    } cases[] = {
        {"objects", R"({"a": 1, "list": [{"x": 1}, {"y": [2, 3]}], "b": 2})", {R"({"x": 1})", R"( {"y": [2, 3]})"}},
        {"commas and brackets inside strings",
         R"({"list": ["a,b", "]", "\"]}", "\\"]})",
         {R"("a,b")", R"( "]")", R"( "\"]}")", R"( "\\")"}},
        {"numbers and words", "{\"list\":[1,true , null\n]}", {"1", "true ", " null\n"}},
        {"an empty array", R"({"list": []})", {}},
        {"an empty array with space", "{\"list\": [ \n ]}", {}},
        {"the key inside another member is not it", R"({"o": {"list": [9]}, "list": [1]})", {"1"}},
        {"an empty element is one", R"({"list": [1,,2]})", {"1", "", "2"}},
        {"a byte-order mark before the object", "\xEF\xBB\xBF{\"list\": [1]}", {"1"}},
        {"space after the object", "{\"list\": [1]} \n", {"1"}},
    };
    for (const auto& c : cases) {
        // The limit of 64 is far above the nesting of these cases, so depth cannot be why one
        // fails.
        const auto found = json_slices::FindArrayMember(c.text, "list", 64);
        // An assertion, since the lines below dereference the result.
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(Elements(*found), c.elements) << c.what;
        // Both positions index the whole text, byte-order mark included, and the end is one past
        // the bracket: {"list": [1]} gives 9 and 12, the same text after the three-byte mark 12
        // and 15.
        EXPECT_EQ(c.text[found->begin], '[') << c.what;
        EXPECT_EQ(c.text[found->end - 1], ']') << c.what;
    }
}

// Whenever the pieces could read otherwise than the whole text, the finder finds nothing and the whole is parsed.
TEST(JsonSlices, TextThatAWholeParseMustDecideFindsNothing) {
    const struct {
        const char* what;
        // A std::string with the s suffix keeps what follows a NUL byte; a plain literal would be
        // cut there and test an unterminated text instead.
        std::string text;
    } cases[] = {
        {"not an object", R"([{"list": [1]}])"},
        {"no such key", R"({"other": [1]})"},
        {"the key twice", R"({"list": [1], "list": [2]})"},
        {"a key written with an escape could be the same", R"({"list": [1], "li\u0073t": [2]})"},
        {"not an array", R"({"list": {"a": 1}})"},
        {"an element starting with a byte-order mark", "{\"list\": [1,\xEF\xBB\xBF 2]}"},
        {"a NUL byte after an element's value", "{\"list\": [1\0 x, 2]}"s},
        {"a NUL byte in a string", "{\"list\": [\"a\0\"]}"s},
        {"nested deeper than the limit", R"({"list": [[[[1]]]]})"},
        {"unterminated string", R"({"list": [1], "b": "x})"},
        {"unterminated object", R"({"list": [1])"},
        {"text after the object", R"({"list": [1]} x)"},
        {"a brace closing the array", R"({"list": [1}})"},
    };
    // With the object's brace, [[[[1]]]] reaches five levels, over the limit of 4; the other cases
    // reach three at most, so they must be refused for their own reasons.
    for (const auto& c : cases) EXPECT_FALSE(json_slices::FindArrayMember(c.text, "list", 4)) << c.what;
}

}  // namespace
