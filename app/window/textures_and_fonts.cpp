/*
 * Supplies the font atlas and the picture textures that a frame draws from, with `exact_` deciding
 * whether they are made at their drawn sizes. Choose comes first, then the asset text is noted and
 * BuildFont makes the first atlas; Adopt stores the renderer that later texture calls need. While
 * frames run, newly noted characters lead to a rebuild, and a change of scale discards what was
 * made for the old one. Release has to run while the renderer still exists.
 */
#include "app/window/textures_and_fonts.h"

#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/window/rgba_texture.h"
#include "engine/file_io.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {
// Every text file of the assets: their characters go into the first font atlas.
void CollectAssetText(const std::filesystem::path& dir, std::string& out) {
    std::error_code ec;
    // Errors go to `ec` instead of being thrown: a missing folder gives no text, and a failed step
    // ends the walk with what was gathered so far.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != end(it); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (!it->is_regular_file() || (ext != ".json" && ext != ".txt")) continue;
        std::string text;
        if (file_io::ReadRegularFile(it->path(), text, Resources::kMaxFileBytes).ok()) out += text;
    }
}
}  // namespace

void TexturesAndFonts::Choose(bool exact) {
    exact_ = exact;
    fonts_.SetExactSizes(exact);
    glyphScene_ = nullptr;  // the sizes noted are gone
}

void TexturesAndFonts::NoteAssetText(const std::filesystem::path& assets) {
    std::string text;
    CollectAssetText(assets, text);
    // The flag must already be set by Choose, as it decides whether this text is noted at all.
    if (!exact_) fonts_.Note(text, FontAtlas::kPixels);  // one font: every size has them then
}

void TexturesAndFonts::LoadFontFile(const std::string& path, const std::filesystem::path& assets) {
    fonts_.Load(path);
    NoteAssetText(assets);
}

void TexturesAndFonts::BuildFont() {
    fonts_.Build(*atlas_);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // The results are not used: the call makes ImGui convert the atlas to RGBA and keep it, so
    // that CreateFontTexture finds the work done.
    atlas_->GetTexDataAsRGBA32(&pixels, &w, &h);  // what the font texture is made of
}

void TexturesAndFonts::Adopt(SDL_Renderer* renderer, std::vector<ScaledSprites::Ahead>& shown) {
    renderer_ = renderer;
    scaled_.Adopt(renderer, shown);
    if (!fonts_.warning().empty()) Debug::LogError(fonts_.warning());
    // The callback holds `this`, so it must not outlive this object; Release takes it back.
    if (fonts_.hasFile()) Font::SetCoverage([this](uint32_t cp) { return fonts_.Covers(cp); });
}

void TexturesAndFonts::CreateFontTexture() {
    ImGui_ImplSDLRenderer_CreateFontsTexture();
    ImGui::GetIO().Fonts->ClearTexData();
}

void TexturesAndFonts::NoteScene(const Scene* scene) {
    // Scenes are told apart by address alone, so a text that changes later in the same scene is
    // not picked up here.
    if (!scene || scene == glyphScene_) return;
    glyphScene_ = scene;
    NoteTreeGlyphs(scene->root());
}

void TexturesAndFonts::NoteGlyphs(std::string_view text, float size) { fonts_.Note(text, SnapSize(size) * map_.scale); }

// Every text of the tree, shown or hidden, so that a scene's first frames build the atlas once.
void TexturesAndFonts::NoteTreeGlyphs(const GameObject* o) {
    for (auto& c : o->components()) {
        if (auto* t = As<Text>(c.get()))
            NoteGlyphs(t->text, t->size);
        else if (auto* tip = As<Tooltip>(c.get()))
            NoteGlyphs(tip->text, kTooltipTextSize);
        else if (auto* f = As<InputField>(c.get()))
            NoteGlyphs(f->placeholder + f->text(), f->size);
    }
    for (auto& child : o->children()) NoteTreeGlyphs(child.get());
}

// The new atlas's texture replaces the old one, and ImGui's copies of its pixels are let go once the texture holds
// them.
bool TexturesAndFonts::RebuildFontIfNeeded() {
    // To be called between frames, since draw lists already built still point at the texture
    // destroyed here.
    if (!fonts_.wanted()) return false;
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    fonts_.Build(*atlas_);
    CreateFontTexture();
    return true;
}

bool TexturesAndFonts::FollowScale() {
    // The kept scale starts at 0, so the first call with `exact_` and a real scale counts as a
    // change.
    if (!exact_ || map_.scale == sizesScale_) return false;
    fonts_.ForgetSizes();
    scaled_.Clear();
    sizesScale_ = map_.scale;
    return true;
}

float TexturesAndFonts::SnapSize(float size) const {
    // Rounds in window pixels and converts back, so that the result times the scale is a whole
    // size again.
    return exact_ ? static_cast<float>(FontAtlas::SizeOf(size * map_.scale)) / map_.scale : size;
}

text_layout::Advance TexturesAndFonts::AdvanceAt(float px) const {
    return [this, px](uint32_t cp) { return fonts_.Advance(cp, px); };
}

// Made on first use and kept on the sprite until Release. A failed decode stores nothing, so the
// next call tries again.
SDL_Texture* TexturesAndFonts::TextureOf(Sprite* sprite) {
    if (sprite->texture) return static_cast<SDL_Texture*>(sprite->texture);
    const std::vector<unsigned char> pixels = sprite->TakePixels();
    if (pixels.empty()) return nullptr;
    SDL_Texture* tex = MakeRgbaTexture(renderer_, sprite->width, sprite->height, pixels.data());
    sprite->texture = tex;
    return tex;
}

void TexturesAndFonts::ShownPictures(const GameObject* o, std::vector<ScaledSprites::Ahead>& out) const {
    // A hidden object ends the walk for its whole subtree.
    if (!o->activeSelf() || o->isDestroyed()) return;
    if (const Image* img = o->GetComponent<Image>(); img && img->sprite && img->sprite->width > 0) {
        Sprite* sprite = img->sprite;
        ScaledSprites::Ahead wanted{sprite, sprite->width, sprite->height, 0, {}};
        if (exact_) {
            // The same fitting and rounding as for drawing, so that the size made ahead is the one
            // asked for later; `map_` must already be fitted to the window.
            const Rect r = WorldRect(o);
            ImVec2 p0 = map_.ToScreen(r.x, r.y), p1 = map_.ToScreen(r.x + r.w, r.y + r.h);
            FitPicture(*img, p0, p1);
            wanted.w = static_cast<int>(p1.x - p0.x), wanted.h = static_cast<int>(p1.y - p0.y);
            wanted.radius = CutRadius(*img, 1);
        }
        const bool made =
            wanted.w == sprite->width && wanted.h == sprite->height && wanted.radius == 0 && sprite->texture;
        if (!made && std::none_of(out.begin(), out.end(), [&](auto& a) {
                return a.sprite == sprite && a.w == wanted.w && a.h == wanted.h && a.radius == wanted.radius;
            }))
            out.push_back(std::move(wanted));
    }
    for (auto& child : o->children()) ShownPictures(child.get(), out);
}

void TexturesAndFonts::FitPicture(const Image& img, ImVec2& p0, ImVec2& p1) const {
    const Sprite* sprite = img.sprite;
    // A 100x50 picture in a 300x100 box becomes 200 wide, with 50 free on each side. A partly
    // filled one keeps the whole box.
    if (sprite && sprite->width > 0 && img.preserveAspect && img.fillMethod == FillMethod::None) {
        const float aspect = static_cast<float>(sprite->width) / sprite->height;
        const float w = p1.x - p0.x, h = p1.y - p0.y;
        if (w / h > aspect) {
            const float nw = h * aspect;
            p0.x += (w - nw) / 2, p1.x = p0.x + nw;
        } else {
            const float nh = w / aspect;
            p0.y += (h - nh) / 2, p1.y = p0.y + nh;
        }
    }
    // Both corners are rounded, not a corner and a size, so boxes that share an edge still meet.
    // From 10.4 to 20.6 becomes 10 to 21.
    if (exact_) {
        p0 = ImVec2(std::round(p0.x), std::round(p0.y));
        p1 = ImVec2(std::round(p1.x), std::round(p1.y));
    }
}

int TexturesAndFonts::CutRadius(const Image& img, float zoom) const {
    if (!exact_ || img.fillMethod != FillMethod::None) return 0;
    // With the zoom already in the scale, dividing takes it out: rounding 8 at scale 0.75 and zoom
    // 0.5 gives 12, as at scale 1.5 and zoom 1.
    return static_cast<int>(std::lround(img.rounding * map_.scale / zoom));
}

SDL_Texture* TexturesAndFonts::PictureTexture(Sprite* sprite, ImVec2 size, float zoom, int radius) {
    if (!exact_) return TextureOf(sprite);
    // A picture 150 wide at zoom 0.75 asks for 200, its resting width. Without the division, an
    // opening panel would need a new texture at nearly every step. The zoom must not be 0.
    const int w = static_cast<int>(std::lround(size.x / zoom)), h = static_cast<int>(std::lround(size.y / zoom));
    if (w == sprite->width && h == sprite->height && radius == 0) return TextureOf(sprite);
    return scaled_.Get(renderer_, *sprite, w, h, radius);
}

void TexturesAndFonts::FillRect(ImDrawList* dl, ImVec2 p0, ImVec2 p1, ImU32 color, float rounding) {
    if (!exact_) return dl->AddRectFilled(p0, p1, color, rounding);
    rounded_.Fill(dl, renderer_, ImVec2(std::round(p0.x), std::round(p0.y)), ImVec2(std::round(p1.x), std::round(p1.y)),
                  color, rounding);
}

void TexturesAndFonts::Release() {
    scaled_.Clear();
    rounded_.Clear();
    for (Sprite* s : Resources::LoadedSprites())
        if (s->texture) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(s->texture));
            // The sprites outlast the renderer, so the pointer is cleared to let TextureOf make a
            // new texture instead of returning a destroyed one.
            s->texture = nullptr;
        }
    if (fonts_.hasFile()) Font::SetCoverage({});
}
