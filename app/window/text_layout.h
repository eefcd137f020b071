// How the game's texts are broken into lines and shortened, given the width of each character: Latin words move
// whole when they can, Chinese breaks between any two characters, closing punctuation never starts a line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text_layout {
using Advance = std::function<float(uint32_t codePoint)>;

// The lines of `text` that fit `width` (0: breaks only at line breaks).
std::vector<std::string> BreakLines(const std::string& text, float width, const Advance& advance);
float Width(const std::string& line, const Advance& advance);
// The line itself when it fits, else its longest start that fits with "…" after it.
std::string Ellipsize(const std::string& line, float width, const Advance& advance);

// How a text fits its box. A text that fits is drawn at its size; one that does not is drawn smaller, down to
// kSmallestFit of its size (one line in proportion to its width; wrapped lines at the first of the steps of 5%
// at which they fit the height); what still does not fit is drawn at that smallest size and cut, its last line
// shown ending in "…", and `cut` says so (the window then shows the whole text beside the pointer).
inline constexpr float kSmallestFit = 0.75f;
inline constexpr float kLineFactor = 1.25f;  // a line's height, in sizes
struct Box {
    float width = 0, height = 0;
    bool wrap = false;
    bool shrink = true;  // false: a text that does not fit is cut at once (names in a list)
    float lineFactor = kLineFactor;
};
struct Fitted {
    float size = 0;
    bool cut = false;
    std::vector<std::string> lines;  // as drawn
};
// `snap` gives the size a smaller text is drawn at (the nearest size the font is made at), so that wrapped and cut
// lines are measured as they are drawn.
Fitted Fit(const std::string& text, const Box& box, float size, const std::function<Advance(float size)>& advanceAt,
           const std::function<float(float size)>& snap = {});
}  // namespace text_layout

namespace text_layout {
// What the lines of a drawn text depend on.
struct Request {
    std::string_view text;
    float width = 0, size = 0;
    bool wrap = false, ellipsis = false, dropLeadingBreaks = false;
    float height = 0;  // the box's, for a fitted text
};

// The lines of the texts on screen, kept while a text, its size and its box stay as they were, so a frame that
// draws the same texts breaks no line. A place is any stable address where a text is drawn (its widget, the
// tooltip) with a small number for a second use of it.
class Cache {
public:
    struct Lines {
        std::vector<std::string> lines;
        std::vector<float> widths;  // of each line at `widthsAt` pixels, filled by whoever needs them
        float widthsAt = -1;
        float glyphsAt = -1;  // the pixel size its characters were asked of the font atlas at
        Fitted fit;           // for a fitted text: its size and whether it is cut (the lines are `lines`)
    };
    // The lines kept for the place, or nullptr when the request differs from the one they were made for.
    Lines* Find(const void* place, int use, const Request& request);
    Lines& Store(const void* place, int use, const Request& request, std::vector<std::string> lines);
    // After a frame: places that were not asked for during many frames are forgotten.
    void EndFrame();
    void Clear() { entries_.clear(); }

private:
    struct Key {
        const void* place;
        int use;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>{}(k.place) ^ static_cast<size_t>(k.use); }
    };
    struct Entry {
        std::string text;
        float width, size;
        bool wrap, ellipsis, dropLeadingBreaks;
        float height;
        long long usedAt;
        Lines result;
    };
    static constexpr long long kKeepFrames = 600;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    long long frame_ = 0;
};
}  // namespace text_layout
