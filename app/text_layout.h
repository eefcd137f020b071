// How the game's texts are broken into lines and shortened, given the width of each character: Latin words move
// whole when they can, Chinese breaks between any two characters, closing punctuation never starts a line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace text_layout {
using Advance = std::function<float(uint32_t codePoint)>;

// The lines of `text` that fit `width` (0: breaks only at line breaks).
std::vector<std::string> BreakLines(const std::string& text, float width, const Advance& advance);
float Width(const std::string& line, const Advance& advance);
// The line itself when it fits, else its longest start that fits with "…" after it.
std::string Ellipsize(const std::string& line, float width, const Advance& advance);
}  // namespace text_layout
