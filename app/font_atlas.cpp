/*
 * Keeps a font atlas limited to the characters in use. Load records what the font file covers,
 * Note collects characters the current atlas lacks, and Build makes a new atlas from all collected
 * so far. Load has to come before Build, which otherwise falls back to ImGui's own font.
 */
#include "app/font_atlas.h"

#include <cstdio>
#include <filesystem>

#include <stb/stb_truetype.h>

#include "engine/file_io.h"
#include "engine/utf8.h"

void FontAtlas::Load(const std::string& path) {
    path_ = path;
    covered_.reset();
    std::string file;
    if (!file_io::ReadWhole(path, file)) file.clear();
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    const int offset = file.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    stbtt_fontinfo info{};
    hasFile_ = offset >= 0 && stbtt_InitFont(&info, data, offset) != 0;
    if (!hasFile_) return;
    // Glyph 0 stands for a missing character. info points into the bytes of file, so every lookup
    // has to happen before this function returns.
    for (int c = 1; c < 0x10000; ++c)
        if (stbtt_FindGlyphIndex(&info, c) != 0) covered_.set(static_cast<size_t>(c));
}

// The range is tested first because bitset::test throws beyond its size.
bool FontAtlas::Covers(uint32_t codePoint) const { return codePoint < 0x10000 && covered_.test(codePoint); }

bool FontAtlas::ReadFile(void** data, int* size) const {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path_, ec);
    // The limit of 1 GiB also keeps the size within an int for the cast below.
    if (ec || bytes == 0 || bytes > (1u << 30)) return false;
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) return false;
    *data = IM_ALLOC(bytes);
    const bool read = std::fread(*data, 1, bytes, f) == bytes;
    std::fclose(f);
    if (!read) {
        IM_FREE(*data);
        return false;
    }
    *size = static_cast<int>(bytes);
    return true;
}

void FontAtlas::Note(std::string_view text) {
    for (uint32_t cp : utf8::Decode(text)) {
        if (cp < 0x80 || cp > 0xFFFF) continue;
        const auto c = static_cast<ImWchar>(cp);
        // Before the first Build there is no font, so each character that gets here counts as
        // missing.
        if ((!font_ || !font_->FindGlyphNoFallback(c)) && !unavailable_.count(c)) missing_.insert(c);
    }
}

ImFont* FontAtlas::Build(ImFontAtlas& atlas) {
    held_.insert(missing_.begin(), missing_.end());
    // A moved-from set has no guaranteed content, hence the clear() after it.
    const auto asked = std::move(missing_);
    missing_.clear();
    atlas.Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesDefault());
    for (ImWchar c : held_) builder.AddChar(c);
    builder.AddChar(0x2026);  // …
    builder.AddChar(0xFFFD);  // what stands for a character the atlas lacks
    ImVector<ImWchar> built;
    builder.BuildRanges(&built);
    ranges_.assign(built.begin(), built.end());
    font_ = nullptr;
    void* data = nullptr;
    int size = 0;
    if (hasFile_ && ReadFile(&data, &size)) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        font_ = atlas.AddFontFromMemoryTTF(data, size, kPixels, &cfg, ranges_.data());  // the atlas owns `data`
    }
    if (!font_) {
        warning_ = "no CJK font found at \"" + path_ +
                   "\": set \"font.path\" in assets/settings.json to a TrueType font with Chinese glyphs "
                   "(package fonts-wqy-microhei)";
        ImFontConfig cfg;
        cfg.SizePixels = kPixels;
        font_ = atlas.AddFontDefault(&cfg);
    }
    atlas.Build();
    atlas.ClearInputData();  // the file's bytes: the glyphs are in the atlas now
    // Characters still without a glyph are remembered, or Note would ask for them again and
    // wanted() would call for endless rebuilds.
    for (ImWchar c : asked)
        if (!font_->FindGlyphNoFallback(c)) unavailable_.insert(c);
    return font_;
}
