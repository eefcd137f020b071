// The game's font: the CJK font file, which characters it holds (so a field refuses what would show as a blank
// box), and the ImGui atlas of the characters in use. The atlas holds Latin-1 and every character asked for:
// those of the assets and of a scene's texts, then each new one as it is first drawn or typed, when the atlas is
// built again. (A few hundred characters instead of the thousands of a common-use range: a texture of a few MB.)
// The font file (5 MB) is in memory only while the atlas is built: which characters it holds is kept as a table.
#pragma once

#include <imgui.h>

#include <bitset>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class FontAtlas {
public:
    static constexpr float kPixels = 34;  // the atlas size; text of every size is scaled from it

    // Reads which characters the font file (`path`, a TrueType font or collection) holds; without a readable
    // file the atlas has ImGui's own font, and `warning()` says how to mend it.
    void Load(const std::string& path);
    // Whether the font file has a glyph for the character (the atlas holds no character beyond U+FFFF).
    bool Covers(uint32_t codePoint) const;
    bool hasFile() const { return hasFile_; }

    // Characters of `text` that the atlas should hold (nothing for those it holds or the file lacks).
    void Note(std::string_view text);
    bool wanted() const { return !missing_.empty(); }
    // Builds `atlas` (on any thread, while no ImGui context uses it) with every character asked for so far.
    ImFont* Build(ImFontAtlas& atlas);
    // The font of the atlas last built (nullptr before).
    ImFont* font() const { return font_; }
    const std::string& warning() const { return warning_; }

private:
    // The file's bytes in a buffer the atlas takes over and frees once built (read again for the next build).
    bool ReadFile(void** data, int* size) const;

    std::string path_;
    bool hasFile_ = false;
    std::bitset<0x10000> covered_;   // the characters of the file
    std::set<ImWchar> held_;         // characters beyond Latin-1 in the atlas
    std::set<ImWchar> missing_;      // asked for, not in the atlas yet
    std::set<ImWchar> unavailable_;  // the font has no glyph for these
    std::vector<ImWchar> ranges_;    // the atlas's character ranges (ImGui keeps a pointer to them)
    ImFont* font_ = nullptr;
    std::string warning_;
};
