/*
 * Breaks, shortens and fits text using character widths the caller supplies, so no font is touched
 * here. BreakLines splits the text at line breaks and breaks each paragraph greedily; Fit repeats
 * that at smaller sizes until the box holds the result, and cuts lines with Ellipsize as a last
 * resort. The cache keeps finished lines by place: a caller asks Find, and on nullptr makes the
 * lines and hands them to Store. EndFrame advances the frame count by which unused entries age.
 */
#include "app/window/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/utf8.h"

namespace text_layout {
namespace {
bool Closing(uint32_t cp) {
    return std::u32string_view(U"。，、！？；：）」』》”’.,!?;:)").find(static_cast<char32_t>(cp)) !=
           std::u32string_view::npos;
}

// Adds at least one line, so an empty paragraph stays as a blank line. With width 5 and every
// advance 1, "ab cde" overflows at "e": "ab" goes out, the space is dropped, and "cd" is carried
// over to become "cde".
void BreakParagraph(const std::vector<uint32_t>& para, float width, const Advance& advance,
                    std::vector<std::string>& out) {
    std::vector<uint32_t> line;
    float lineW = 0;
    size_t lastSpace = std::string::npos;  // index in `line`
    auto flush = [&](size_t count) {
        std::string s;
        for (size_t i = 0; i < count; ++i) utf8::Append(s, line[i]);
        out.push_back(std::move(s));
    };
    for (uint32_t cp : para) {
        const float adv = advance(cp);
        // A character wider than the whole width still goes on an empty line, or the loop would
        // put out empty lines. Closing punctuation may hang past the width.
        if (width > 0 && lineW + adv > width && !line.empty() && !Closing(cp)) {
            if (lastSpace != std::string::npos && cp < 0x80 && cp != ' ') {
                // Move the last Latin word to the next line.
                flush(lastSpace);
                line.erase(line.begin(), line.begin() + static_cast<long>(lastSpace) + 1);
            } else {
                flush(line.size());
                line.clear();
            }
            lastSpace = std::string::npos;
            lineW = 0;
            // The carried word is measured afresh, since the old sum included what was just put
            // out.
            for (uint32_t c : line) lineW += advance(c);
            if (cp == ' ' && line.empty()) continue;  // no line starts with the space that broke it
        }
        if (cp == ' ') lastSpace = line.size();
        line.push_back(cp);
        lineW += adv;
    }
    flush(line.size());
}
}  // namespace

std::vector<std::string> BreakLines(const std::string& text, float width, const Advance& advance) {
    std::vector<std::string> out;
    std::vector<uint32_t> para;
    for (uint32_t cp : utf8::Decode(text)) {
        if (cp == '\n') {
            BreakParagraph(para, width, advance, out);
            para.clear();
        } else {
            para.push_back(cp);
        }
    }
    // The last paragraph has no line break after it: "a\n" gives "a" and an empty line, and empty
    // text gives one empty line.
    BreakParagraph(para, width, advance, out);
    return out;
}

float Width(const std::string& line, const Advance& advance) {
    float w = 0;
    for (uint32_t cp : utf8::Decode(line)) w += advance(cp);
    return w;
}

std::string Ellipsize(const std::string& line, float width, const Advance& advance) {
    if (Width(line, advance) <= width) return line;
    // Room for the mark is set aside first: width 10 with all advances 3 leaves 7, so two
    // characters stay. A width below the mark's own still returns the mark alone.
    const float budget = width - advance(0x2026);
    std::string out;
    float w = 0;
    for (uint32_t cp : utf8::Decode(line)) {
        const float adv = advance(cp);
        if (w + adv > budget) break;
        utf8::Append(out, cp);
        w += adv;
    }
    return out + "…";
}
}  // namespace text_layout

namespace text_layout {
namespace {
template <class E>
bool Matches(const E& e, const Request& r) {
    return e.width == r.width && e.size == r.size && e.wrap == r.wrap && e.ellipsis == r.ellipsis &&
           e.dropLeadingBreaks == r.dropLeadingBreaks && e.height == r.height && e.text == r.text;
}
}  // namespace

// A hit also renews the entry's age. The pointer survives later Stores at other places, because
// unordered_map does not move its elements, but not the entry's removal by EndFrame or Clear.
Cache::Lines* Cache::Find(const void* place, int use, const Request& request) {
    auto it = entries_.find({place, use});
    if (it == entries_.end() || !Matches(it->second, request)) return nullptr;
    it->second.usedAt = frame_;
    return &it->second.result;
}

Cache::Lines& Cache::Store(const void* place, int use, const Request& request, std::vector<std::string> lines) {
    Entry& e = entries_[{place, use}];
    e.text.assign(request.text);
    e.width = request.width, e.size = request.size;
    e.wrap = request.wrap, e.ellipsis = request.ellipsis, e.dropLeadingBreaks = request.dropLeadingBreaks;
    e.height = request.height;
    e.usedAt = frame_;
    e.result = Lines{std::move(lines), {}, -1, -1, {}};
    return e.result;
}

void Cache::EndFrame() {
    // Sweeping only every 600 frames means an entry goes after 601 to 1200 frames without use.
    if (++frame_ % kKeepFrames == 0)
        std::erase_if(entries_, [this](const auto& entry) { return entry.second.usedAt < frame_ - kKeepFrames; });
}
namespace {
// The height a wrapped text's glyphs take: its lines but the last, and the last one's characters (the space below
// the last line is not needed). A box's edge lets 2 pixels more show on each side.
float GlyphsHeight(size_t lines, float size, float lineFactor) {
    return static_cast<float>(lines ? lines - 1 : 0) * size * lineFactor + size;
}
constexpr float kEdgeSlack = 4;

float Widest(const std::vector<std::string>& lines, const Advance& advance) {
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, Width(line, advance));
    return widest;
}

// Wrapped lines fit the box's height; lines of their own (a label, a figure) its width, however high they are.
bool Fits(const std::vector<std::string>& lines, const Box& box, float size, const Advance& advance) {
    return box.wrap ? GlyphsHeight(lines.size(), size, box.lineFactor) <= box.height + kEdgeSlack
                    : Widest(lines, advance) <= box.width;
}

// The line with "…" at its end, as much of it as fits `width` before it.
std::string EndedWithEllipsis(const std::string& line, float width, const Advance& advance) {
    const std::string cut = Ellipsize(line, width, advance);
    if (cut != line) return cut;
    // A line that fits may leave no room for the mark: at width 10 with advances of 3, "abc" takes
    // 9, so it becomes "ab…".
    return Ellipsize(line + "…", width, advance) == line + "…" ? line + "…" : Ellipsize(line + "……", width, advance);
}
}  // namespace

Fitted Fit(const std::string& text, const Box& box, float size, const std::function<Advance(float)>& advanceAt,
           const std::function<float(float)>& snap) {
    const auto drawnAt = [&snap](float s) { return snap ? snap(s) : s; };
    const float wrapAt = box.wrap ? box.width : 0;
    Fitted fit{size, false, BreakLines(text, wrapAt, advanceAt(size))};
    if (box.width <= 0 || (box.wrap && box.height <= 0) || Fits(fit.lines, box, size, advanceAt(size))) return fit;
    const float smallest = box.shrink ? size * kSmallestFit : size;
    if (!box.wrap) {
        // Narrower in proportion to its size.
        const float shrunk = size * box.width / Widest(fit.lines, advanceAt(size));
        // Size 20 with a widest line of 100 in a box of 90 gives 18, above the limit of 15. The
        // lines stay valid, since without wrapping they break only at line breaks.
        if (shrunk >= smallest) {
            fit.size = shrunk;
            return fit;
        }
    } else {
        // Size 20 tries 19, 18, 17, 16 and 15; the 0.01 keeps rounding errors from losing the last
        // step. Each size needs its own line breaks.
        for (float step = size * 0.95f; step >= smallest - 0.01f; step -= size * 0.05f) {
            const float s = drawnAt(step);
            std::vector<std::string> lines = BreakLines(text, wrapAt, advanceAt(s));
            if (Fits(lines, box, s, advanceAt(s))) return {s, false, std::move(lines)};
        }
    }
    fit.size = drawnAt(smallest);
    fit.cut = true;
    const Advance advance = advanceAt(fit.size);
    fit.lines = BreakLines(text, wrapAt, advance);
    size_t keep = box.wrap ? 1 : fit.lines.size();
    // At size 16, factor 1.25 and height 50, two lines take 36 and three take 56, over the 54
    // allowed, so two stay. The first stays however low the box is.
    while (keep < fit.lines.size() && GlyphsHeight(keep + 1, fit.size, box.lineFactor) <= box.height + kEdgeSlack)
        ++keep;
    const bool dropped = keep < fit.lines.size();
    fit.lines.resize(keep);
    for (auto& line : fit.lines) line = Ellipsize(line, box.width, advance);
    if (dropped) fit.lines.back() = EndedWithEllipsis(fit.lines.back(), box.width, advance);
    return fit;
}

}  // namespace text_layout
