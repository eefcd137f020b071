// Small UTF-8 helpers: typed names may hold any bytes; the game keeps only valid text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {
// The one rule of what is valid UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF): how many bytes at
// the start of non-empty `s` begin a well-formed sequence, as far as they go (its longest valid start, at least
// one byte); `whole` tells whether the sequence is complete.
std::size_t SequenceStart(std::string_view s, bool& whole);
// Replaces invalid sequences with U+FFFD.
std::string Sanitize(std::string_view text);
// Number of code points of valid text.
size_t Length(std::string_view text);
// The first `count` code points.
std::string Prefix(std::string_view text, size_t count);
// The first `count` code points followed by "..." when the text is longer than that; else the text itself.
std::string Shorten(std::string_view text, size_t count);
// Code points of valid text.
std::vector<uint32_t> Decode(std::string_view text);
// Appends one code point.
void Append(std::string& out, uint32_t codePoint);
// Without the spaces at either end (ASCII white space, the no-break and the ideographic space).
std::string Trim(std::string_view text);
}  // namespace utf8
