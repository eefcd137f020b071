#include "app/window/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <stb/stb_truetype.h>

#include "engine/file_io.h"
#include "engine/utf8.h"

void FontAtlas::Load(const std::string& path) {
    path_ = path;
    covered_.reset();
    widths_.clear();
    std::string file;
    file_io::ReadRegularFile(path, file, kMaxFileBytes);  // empty when it cannot be read
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    const int offset = file.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    stbtt_fontinfo info{};
    hasFile_ = offset >= 0 && stbtt_InitFont(&info, data, offset) != 0;
    if (!hasFile_) return;
    widths_.assign(0x10000, 0);
    for (int c = 1; c < 0x10000; ++c) {
        const int glyph = stbtt_FindGlyphIndex(&info, c);
        if (glyph == 0) continue;
        covered_.set(static_cast<size_t>(c));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        widths_[static_cast<size_t>(c)] = static_cast<uint16_t>(std::clamp(advance, 0, 0xFFFF));
    }
    unitScale_ = stbtt_ScaleForPixelHeight(&info, 1);  // as ImGui sizes a font: linear in its pixel height
    fallbackWidth_ = Covers(0xFFFD) ? widths_[0xFFFD] : Covers('?') ? widths_['?'] : 0;
}

bool FontAtlas::Covers(uint32_t codePoint) const { return codePoint < 0x10000 && covered_.test(codePoint); }

float FontAtlas::Advance(uint32_t codePoint, float px) const {
    if (!hasFile_) {
        const ImFont* f = FontFor(px);
        return f ? f->GetCharAdvance(static_cast<ImWchar>(codePoint > 0xFFFF ? '?' : codePoint)) * px / f->FontSize : 0;
    }
    return (Covers(codePoint) ? widths_[codePoint] : fallbackWidth_) * unitScale_ * px;
}

bool FontAtlas::ReadFile(void** data, int* size) const {
    std::string file;
    if (!file_io::ReadRegularFile(path_, file, kMaxFileBytes).ok() || file.empty()) return false;
    *data = IM_ALLOC(file.size());
    std::memcpy(*data, file.data(), file.size());
    *size = static_cast<int>(file.size());
    return true;
}

void FontAtlas::Note(std::string_view text, float px) {
    auto [size, added] = held_.try_emplace(exact_ ? SizeOf(px) : static_cast<int>(kPixels));
    wanted_ |= added;
    for (uint32_t cp : utf8::Decode(text)) {
        if (cp < 0x80 || cp > 0xFFFF) continue;
        const auto c = static_cast<ImWchar>(cp);
        if (!Unavailable(c)) wanted_ |= size->second.insert(c).second;
    }
}

void FontAtlas::SetExactSizes(bool exact) {
    exact_ = exact;
    held_.clear();
    wanted_ = true;
}

void FontAtlas::ForgetSizes() {
    if (!exact_) return;
    held_.clear();
    wanted_ = !fonts_.empty();  // the fonts of sizes no longer drawn leave the atlas
}

int FontAtlas::SizeOf(float px) { return std::max(1, static_cast<int>(std::lround(px))); }

ImFont* FontAtlas::FontFor(float px) const {
    if (fonts_.empty()) return nullptr;
    const int want = exact_ ? SizeOf(px) : static_cast<int>(kPixels);
    auto it = fonts_.lower_bound(want);
    if (it == fonts_.end()) return std::prev(it)->second;
    if (it != fonts_.begin() && it->first - want > want - std::prev(it)->first) --it;
    return it->second;
}

ImFont* FontAtlas::AddFont(ImFontAtlas& atlas, float px, const std::set<ImWchar>& chars, void* data, int size) {
    ImFontGlyphRangesBuilder builder;
    for (ImWchar c = 0x20; c < 0x7F; ++c) builder.AddChar(c);
    for (ImWchar c : chars) builder.AddChar(c);
    builder.AddChar(0x2026);  // …
    builder.AddChar(0xFFFD);  // what stands for a character the atlas lacks
    ImVector<ImWchar> built;
    builder.BuildRanges(&built);
    auto& ranges = ranges_[static_cast<int>(px)];
    ranges.assign(built.begin(), built.end());  // ImGui keeps a pointer to them
    ImFontConfig cfg;
    cfg.OversampleH = exact_ ? 1 : 2;  // drawn at its own size, a glyph needs no finer steps
    cfg.OversampleV = 1;
    // Every font of the file reads the one buffer: ImGui would copy the 5 MB for each font it does not own.
    cfg.FontDataOwnedByAtlas = data != nullptr;
    if (data) return atlas.AddFontFromMemoryTTF(data, size, px, &cfg, ranges.data());
    cfg.SizePixels = px;
    cfg.GlyphRanges = ranges.data();
    return atlas.AddFontDefault(&cfg);
}

void FontAtlas::Build(ImFontAtlas& atlas) {
    atlas.Clear();
    fonts_.clear();
    wanted_ = false;
    if (held_.empty()) held_[static_cast<int>(kPixels)];  // ImGui's own widgets want a font
    void* data = nullptr;
    int size = 0;
    if (!hasFile_ || !ReadFile(&data, &size))
        warning_ = "no CJK font found at \"" + path_ +
                   "\": set \"font.path\" in assets/settings.json to a TrueType font with Chinese glyphs "
                   "(package fonts-wqy-microhei)";
    for (auto& [px, chars] : held_) fonts_[px] = AddFont(atlas, static_cast<float>(px), chars, data, size);
    std::erase_if(ranges_, [this](auto& entry) { return !fonts_.count(entry.first); });
    atlas.Build();
    if (data)  // the fonts share the file's buffer: it is freed once, with the first
        for (int i = 1; i < atlas.ConfigData.Size; ++i) atlas.ConfigData[i].FontData = nullptr;
    atlas.ClearInputData();     // the file's bytes: the glyphs are in the atlas now
    for (auto& size : held_) {  // what ImGui's own font lacks is not asked for again
        const ImFont* font = fonts_[size.first];
        std::erase_if(size.second, [&](ImWchar c) {
            if (font->FindGlyphNoFallback(c)) return false;
            unavailable_.insert(c);
            return true;
        });
    }
}
