// What the frame draws from: the font atlas of the characters in use (see FontAtlas), each sprite's texture, and,
// with a renderer that copies textures unfiltered (`exact`: the software renderer), the pictures made at the
// sizes they are drawn at and the corners of rounded fills, so that nothing is scaled on screen.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/font_atlas.h"
#include "app/window/rounded_corners.h"
#include "app/window/scaled_sprites.h"
#include "app/window/screen_map.h"
#include "app/window/text_layout.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets.h"

// Tooltips are written at this size (reference pixels); their characters join the atlas with the scene's.
inline constexpr float kTooltipTextSize = 17;

class TexturesAndFonts {
public:
    explicit TexturesAndFonts(const ScreenMap& map) : map_(map) {}

    // Whether text and pictures are made at their sizes: before the window opens, for the renderer about to be
    // asked for, and again if another kind was made. Every text of the assets (under `assets`) goes into the first
    // atlas when one font serves all sizes.
    void Choose(bool exact);
    void NoteAssetText(const std::filesystem::path& assets);
    // The atlas that ImGui's context is made with.
    ImFontAtlas& atlas() { return *atlas_; }
    // Reads the font file and notes the text of the assets (on a thread of its own, while the window opens).
    void LoadFontFile(const std::string& path, const std::filesystem::path& assets);
    // Builds the first atlas, with every character noted so far.
    void BuildFont();
    // The pictures that the shown objects of `root` draw, each once at each size it is drawn at (its own size
    // unless `exact`), which ScaledSprites::Prepare can make on another thread.
    void ShownPictures(const GameObject* root, std::vector<ScaledSprites::Ahead>& out) const;
    // The renderer is made: the pictures made ahead become its textures.
    void Adopt(SDL_Renderer* renderer, std::vector<ScaledSprites::Ahead>& shown);
    // The texture of the atlas is made from its pixels, which ImGui then lets go.
    static void CreateFontTexture();

    // The texts of `scene` join the atlas before its first frame (once a scene).
    void NoteScene(const Scene* scene);
    // Characters drawn at `size` reference pixels.
    void NoteGlyphs(std::string_view text, float size);
    // Builds the atlas again with the characters seen since, if any; true when it did (what was measured with the
    // old fonts, and the picture on screen, are then out of date).
    bool RebuildFontIfNeeded();
    bool fontWanted() const { return fonts_.wanted(); }
    // The window's scale changed: with `exact`, every text and picture is made at other sizes now (true then).
    bool FollowScale();

    bool exact() const { return exact_; }
    FontAtlas& fonts() { return fonts_; }
    ImTextureID atlasTexture() const { return atlas_->TexID; }
    // A text size that makes whole pixels on screen when each size has its font, so its glyphs are not scaled.
    float SnapSize(float size) const;
    // Width of each character at `px` reference pixels of size.
    text_layout::Advance AdvanceAt(float px) const;

    // Where the picture of `img` lands in its box [p0, p1] on screen: in its proportions when it keeps them, and
    // with `exact` on whole pixels (so a picture made at that size is copied one to one).
    void FitPicture(const Image& img, ImVec2& p0, ImVec2& p1) const;
    // With `exact`, the rounding of a picture is cut into its texture at the size it rests at (pixels), unless it
    // is filled part way (its rounded end moves).
    int CutRadius(const Image& img, float zoom) const;
    // A picture of `size` pixels at `zoom` times the size it rests at (a panel opening): with `exact`, the texture
    // of its resting size, made once, is what is scaled for the moment.
    SDL_Texture* PictureTexture(Sprite* sprite, ImVec2 size, float zoom, int radius);
    // A filled rectangle; with `exact`, on whole pixels and with its corners from textures (see RoundedFill).
    void FillRect(ImDrawList* dl, ImVec2 p0, ImVec2 p1, ImU32 color, float rounding);

    // The frame is built: pictures not drawn in it for a while are let go.
    void EndFrame() { scaled_.EndFrame(); }
    // Before the renderer goes: every texture made for it.
    void Release();

private:
    SDL_Texture* TextureOf(Sprite* sprite);
    void NoteTreeGlyphs(const GameObject* o);

    const ScreenMap& map_;
    SDL_Renderer* renderer_ = nullptr;
    FontAtlas fonts_;
    bool exact_ = false;    // the renderer copies textures unfiltered: text and pictures are made at their sizes
    ScaledSprites scaled_;  // the pictures at the sizes they are drawn, with `exact`
    RoundedFill rounded_;   // the corners of rounded fills, with `exact`
    float sizesScale_ = 0;  // the window scale the fonts' sizes were asked at
    std::unique_ptr<ImFontAtlas> atlas_ = std::make_unique<ImFontAtlas>();  // ImGui's context draws with it
    const Scene* glyphScene_ = nullptr;  // the scene whose texts were last added to the atlas
};
