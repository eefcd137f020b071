// The game's font: the CJK font file, which characters it holds (so a field refuses what would show as a blank
// box) and how wide each is (so text is laid out without any font built), and the ImGui atlas of the characters
// in use. The atlas holds ASCII and every character asked for: those of the assets and of a scene's texts, then
// each new one as it is first drawn or typed, when the atlas is built again. (A few hundred characters instead of
// the thousands of a common-use range: a texture of a few MB.) The font file (5 MB) is in memory only while the
// atlas is built. With a renderer that filters textures, text of every size is scaled from one font; with one
// that copies them unfiltered (the software renderer), the atlas holds a font rasterised at each pixel size that
// text is drawn at, with the characters drawn at that size, so that no glyph is scaled.
#pragma once

#include <imgui.h>

#include <bitset>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class FontAtlas {
public:
    static constexpr float kPixels = 34;  // the size of the font that text of every size is scaled from

    // Reads which characters the font file (`path`, a TrueType font or collection) holds and how wide each is;
    // without a readable file the atlas has ImGui's own font, and `warning()` says how to mend it.
    void Load(const std::string& path);
    // Whether the font file has a glyph for the character (the atlas holds no character beyond U+FFFF).
    bool Covers(uint32_t codePoint) const;
    bool hasFile() const { return hasFile_; }
    // How far the character at `px` pixels moves the pen, as every font of the atlas draws it (the fallback's
    // width for a character the file lacks).
    float Advance(uint32_t codePoint, float px) const;

    // Text drawn at each size from a font of its own (see above) instead of scaled from one font.
    void SetExactSizes(bool exact);
    // The sizes' fonts are made again from what is drawn next (the window's scale changed: other sizes are used).
    void ForgetSizes();

    // Characters of `text` drawn at `px` pixels, which the atlas should hold (nothing for those it holds or the
    // file lacks).
    void Note(std::string_view text, float px);
    bool wanted() const { return wanted_; }
    // Builds `atlas` (on any thread, while no ImGui context uses it) with every character asked for so far.
    void Build(ImFontAtlas& atlas);
    // The font that draws text at `px` pixels: the size's own font (the nearest one built while a size is new),
    // or the one font that every size is scaled from.
    ImFont* FontFor(float px) const;
    static int SizeOf(float px);  // the whole pixel size whose font draws text of `px`
    const std::string& warning() const { return warning_; }

private:
    // Far beyond any font (the CJK collections are some 20 MiB); a larger file is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    // The file's bytes in a buffer the atlas takes over and frees once built (read again for the next build).
    bool ReadFile(void** data, int* size) const;
    bool Unavailable(ImWchar c) const { return (hasFile_ && !Covers(c)) || unavailable_.count(c); }
    ImFont* AddFont(ImFontAtlas& atlas, float px, const std::set<ImWchar>& chars, void* data, int size);

    std::string path_;
    bool hasFile_ = false;
    std::bitset<0x10000> covered_;  // the characters of the file
    std::vector<uint16_t> widths_;  // the advance of each character of the file, in font units
    float unitScale_ = 0;           // font units to pixels at one pixel of size
    float fallbackWidth_ = 0;       // the advance of what stands for a character the file lacks

    bool exact_ = false;
    bool wanted_ = false;                         // a character or a size is asked for
    std::map<int, std::set<ImWchar>> held_;       // the characters of each size's font (beyond ASCII)
    std::map<int, std::vector<ImWchar>> ranges_;  // their ranges, kept while the atlas uses them
    std::map<int, ImFont*> fonts_;                // the fonts of the atlas last built, by size
    std::set<ImWchar> unavailable_;               // the font has no glyph for these
    std::string warning_;
};
