#include "app/font_atlas.h"

#include "engine/file_io.h"
#include "engine/utf8.h"

void FontAtlas::Load(const std::string& path) {
    path_ = path;
    if (!file_io::ReadWhole(path, file_)) file_.clear();
    const auto* data = reinterpret_cast<const unsigned char*>(file_.data());
    const int offset = file_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    hasFile_ = offset >= 0 && stbtt_InitFont(&info_, data, offset) != 0;
}

bool FontAtlas::Covers(uint32_t codePoint) const {
    return hasFile_ && stbtt_FindGlyphIndex(&info_, static_cast<int>(codePoint)) != 0;
}

void FontAtlas::Note(std::string_view text) {
    for (uint32_t cp : utf8::Decode(text)) {
        if (cp < 0x80 || cp > 0xFFFF) continue;
        const auto c = static_cast<ImWchar>(cp);
        if ((!font_ || !font_->FindGlyphNoFallback(c)) && !unavailable_.count(c)) missing_.insert(c);
    }
}

ImFont* FontAtlas::Build(ImFontAtlas& atlas) {
    held_.insert(missing_.begin(), missing_.end());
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
    if (hasFile_) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        cfg.FontDataOwnedByAtlas = false;
        font_ = atlas.AddFontFromMemoryTTF(file_.data(), static_cast<int>(file_.size()), kPixels, &cfg, ranges_.data());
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
    for (ImWchar c : asked)
        if (!font_->FindGlyphNoFallback(c)) unavailable_.insert(c);
    return font_;
}
