#include "app/window/front_end.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_stdlib.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/window/appearance_guard.h"
#include "app/window/chart_drawing.h"
#include "app/window/font_atlas.h"
#include "app/window/redraw_policy.h"
#include "app/window/renderer_choice.h"
#include "app/window/rgba_texture.h"
#include "app/window/rounded_corners.h"
#include "app/window/scaled_sprites.h"
#include "app/window/text_layout.h"
#include "app/window/window_state.h"
#include "engine/chart.h"
#include "engine/file_io.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "engine/utf8.h"
#include "engine/widgets.h"

namespace {
constexpr float kRefW = 1280, kRefH = 720;
const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kLineFactor = 1.25f;           // line height of a text, in sizes
constexpr float kWheelStep = 60;               // reference pixels per notch of the mouse wheel
constexpr float kBarWidth = 6, kBarGrip = 16;  // scroll bar, and the width of its grip area
constexpr double kTooltipDelay = 0.45;         // seconds the pointer rests before a tooltip shows
constexpr float kTooltipWidth = 320, kTooltipSize = 17;

ImU32 ToImColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Where the picture of `img` lands in its box [p0, p1] on screen: in its proportions when it keeps them, on whole
// pixels when asked (so a picture made at that size is copied one to one).
void FitPicture(const Image& img, ImVec2& p0, ImVec2& p1, bool wholePixels) {
    const Sprite* sprite = img.sprite;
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
    if (wholePixels) {
        p0 = ImVec2(std::round(p0.x), std::round(p0.y));
        p1 = ImVec2(std::round(p1.x), std::round(p1.y));
    }
}

// Every text file of the assets: their characters go into the first font atlas.
void CollectAssetText(const std::filesystem::path& dir, std::string& out) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != end(it); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (!it->is_regular_file() || (ext != ".json" && ext != ".txt")) continue;
        std::string text;
        if (file_io::ReadRegularFile(it->path(), text, Resources::kMaxFileBytes).ok()) out += text;
    }
}

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_q: return KeyCode::Q;
        case SDLK_s: return KeyCode::S;
        case SDLK_m: return KeyCode::M;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_F11: return KeyCode::F11;
        default: return KeyCode::None;
    }
}

bool IsWithin(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Typing into a field: characters the font cannot draw are refused, and so is what goes past the limit (the
// characters just typed, before the cursor, so the text already there stays).
int FilterTyping(ImGuiInputTextCallbackData* data) {
    auto* field = static_cast<InputField*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
        if (Font::CanDraw(data->EventChar)) return 0;
        field->NoteRefusal(InputRefusal::Unsupported);
        return 1;
    }
    if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit && field->characterLimit > 0) {
        const std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
        const size_t length = utf8::Length(text), limit = static_cast<size_t>(field->characterLimit);
        if (length <= limit) return 0;
        size_t excess = length - limit;
        int start = data->CursorPos;
        while (excess > 0 && start > 0) {
            do --start;
            while (start > 0 && (static_cast<unsigned char>(data->Buf[start]) & 0xC0) == 0x80);
            --excess;
        }
        data->DeleteChars(start, data->CursorPos - start);
        if (excess > 0) {  // the cursor was not after the new characters: cut at the end
            const size_t keep =
                utf8::Prefix(std::string_view(data->Buf, static_cast<size_t>(data->BufTextLen)), limit).size();
            data->DeleteChars(static_cast<int>(keep), data->BufTextLen - static_cast<int>(keep));
        }
        field->NoteRefusal(InputRefusal::TooLong);
    }
    return 0;
}
}  // namespace

struct FrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool imguiReady = false;
    FontAtlas fonts;
    bool exact = false;     // the renderer copies textures unfiltered: text and pictures are made at their sizes
    ScaledSprites scaled;   // the pictures at the sizes they are drawn, with `exact`
    RoundedFill rounded;    // the corners of rounded fills, with `exact`
    float sizesScale = 0;   // the window scale the fonts' sizes were asked at
    std::unique_ptr<ImFontAtlas> atlas;  // ImGui's context draws with it; made before the context
    const Scene* glyphScene = nullptr;   // the scene whose texts were last added to the atlas

    text_layout::Cache layouts;
    RedrawPolicy redraw;
    bool windowVisible = true;

    // Reference-to-window mapping (letterbox).
    float scale = 1, offX = 0, offY = 0;

    Vec2 pointer{-1, -1};  // reference pixels, from the latest mouse event
    bool pointerInside = false;
    bool buttonHeld = false;
    GameObject* pressed = nullptr;  // the control under the pointer when the button went down
    Slider* dragging = nullptr;
    ScrollView* barDrag = nullptr;  // a scroll bar being dragged
    float barGrab = 0;              // where on the thumb it was taken (reference pixels from its top)
    InputField* focused = nullptr;
    bool focusNew = false;
    std::string editBuffer;
    GameObject* hover = nullptr;
    GameObject* tooltipOwner = nullptr;
    std::string tooltipText;
    std::string tooltipMeasured;  // the text tooltipWidth was measured for
    float tooltipWidth = 0;
    double hoverSince = 0;
    AppearanceGuard guard;
    std::vector<ScrollView*> scrollViews;  // drawn in the last frame, in draw order

    WindowState windowed;  // the size and place of the window when it does not fill the screen
    bool appliedFullScreen = false;
    // Releases of keys pressed since the last frame, held back to the next one: ImGui reads each key's state once
    // a frame, so a key pressed and released in between (a quick Enter after a name) would never be seen down.
    std::vector<SDL_Event> heldReleases;

    void Process(SDL_Event& e, bool& open) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        HandleEvent(e);
    }

    // ---------------------------------------------------------------- fonts
    // Builds the atlas again with the characters seen since; its texture replaces the old one, and ImGui's
    // copies of its pixels are let go once the texture holds them.
    void RebuildFontIfNeeded() {
        if (!fonts.wanted()) return;
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        fonts.Build(*atlas);
        CreateFontTexture();
        layouts.Clear();  // without a font file, advances come from ImGui's own font, which was made again
        tooltipMeasured.clear();
        redraw.Forget();  // the new texture may have the old one's id
    }
    static void CreateFontTexture() {
        ImGui_ImplSDLRenderer_CreateFontsTexture();
        ImGui::GetIO().Fonts->ClearTexData();
    }

    // Characters drawn at `size` reference pixels.
    void NoteGlyphs(std::string_view text, float size) { fonts.Note(text, SnapSize(size) * scale); }

    // Every text of the tree, shown or hidden, so that a scene's first frames build the atlas once.
    void NoteTreeGlyphs(const GameObject* o) {
        for (auto& c : o->components()) {
            if (auto* t = As<Text>(c.get()))
                NoteGlyphs(t->text, t->size);
            else if (auto* tip = As<Tooltip>(c.get()))
                NoteGlyphs(tip->text, kTooltipSize);
            else if (auto* f = As<InputField>(c.get()))
                NoteGlyphs(f->placeholder + f->text(), f->size);
        }
        for (auto& child : o->children()) NoteTreeGlyphs(child.get());
    }

    // A text size that makes whole pixels on screen when each size has its font, so its glyphs are not scaled.
    float SnapSize(float size) const {
        return exact ? static_cast<float>(FontAtlas::SizeOf(size * scale)) / scale : size;
    }

    // Width of each character at `px` pixels.
    text_layout::Advance AdvanceAt(float px) const {
        return [this, px](uint32_t cp) { return fonts.Advance(cp, px); };
    }

    // ---------------------------------------------------------------- geometry
    void UpdateMapping() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        MapTo(w, h);
    }
    // The reference screen letterboxed into w x h pixels.
    void MapTo(int w, int h) {
        scale = std::min(w / kRefW, h / kRefH);
        offX = (w - kRefW * scale) / 2;
        offY = (h - kRefH * scale) / 2;
        if (exact && scale != sizesScale) {  // every text and picture is drawn at other sizes now
            fonts.ForgetSizes();
            scaled.Clear();
            tooltipMeasured.clear();
            sizesScale = scale;
        }
    }
    ImVec2 ToScreen(float x, float y) const { return {offX + x * scale, offY + y * scale}; }
    // Mouse coordinates are in window points; the renderer may have more pixels (high-density displays).
    Vec2 ToReference(int wx, int wy) const {
        int ww = 1, wh = 1, rw = 1, rh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &rw, &rh);
        const float px = wx * static_cast<float>(rw) / std::max(1, ww),
                    py = wy * static_cast<float>(rh) / std::max(1, wh);
        return {(px - offX) / scale, (py - offY) / scale};
    }

    // ---------------------------------------------------------------- drawing
    SDL_Texture* TextureOf(Sprite* sprite) {
        if (sprite->texture) return static_cast<SDL_Texture*>(sprite->texture);
        const std::vector<unsigned char> pixels = sprite->TakePixels();
        if (pixels.empty()) return nullptr;
        SDL_Texture* tex = MakeRgbaTexture(renderer, sprite->width, sprite->height, pixels.data());
        sprite->texture = tex;
        return tex;
    }

    // The pictures of the shown objects, each once at each size it is drawn at (its own size unless `exact`).
    void ShownPictures(const GameObject* o, std::vector<ScaledSprites::Ahead>& out) const {
        if (!o->activeSelf() || o->isDestroyed()) return;
        if (const Image* img = o->GetComponent<Image>(); img && img->sprite && img->sprite->width > 0) {
            Sprite* sprite = img->sprite;
            ScaledSprites::Ahead wanted{sprite, sprite->width, sprite->height, 0, {}};
            if (exact) {
                const Rect r = WorldRect(o);
                ImVec2 p0 = ToScreen(r.x, r.y), p1 = ToScreen(r.x + r.w, r.y + r.h);
                FitPicture(*img, p0, p1, true);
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

    // With `exact`, the rounding of a picture is cut into its texture at the size it rests at (pixels), unless it
    // is filled part way (its rounded end moves).
    int CutRadius(const Image& img, float zoom) const {
        if (!exact || img.fillMethod != FillMethod::None) return 0;
        return static_cast<int>(std::lround(img.rounding * scale / zoom));
    }

    // A picture at `zoom` times the size it rests at (a panel opening): with `exact`, the texture of its resting
    // size, made once, is what is scaled for the moment.
    SDL_Texture* PictureTexture(Sprite* sprite, ImVec2 size, float zoom, int radius) {
        if (!exact) return TextureOf(sprite);
        const int w = static_cast<int>(std::lround(size.x / zoom)), h = static_cast<int>(std::lround(size.y / zoom));
        if (w == sprite->width && h == sprite->height && radius == 0) return TextureOf(sprite);
        return scaled.Get(renderer, *sprite, w, h, radius);
    }

    // A filled rectangle; with `exact`, on whole pixels and with its corners from textures (see RoundedFill).
    void FillRect(ImDrawList* dl, ImVec2 p0, ImVec2 p1, ImU32 color, float rounding) {
        if (!exact) return dl->AddRectFilled(p0, p1, color, rounding);
        rounded.Fill(dl, renderer, ImVec2(std::round(p0.x), std::round(p0.y)), ImVec2(std::round(p1.x), std::round(p1.y)),
                     color, rounding);
    }

    void DrawImage(ImDrawList* dl, const Image* img, const Rect& r, float zoom) {
        if (zoom <= 0) return;  // a panel closed down to nothing
        ImVec2 p0 = ToScreen(r.x, r.y), p1 = ToScreen(r.x + r.w, r.y + r.h);
        Sprite* sprite = img->sprite && img->sprite->width > 0 ? img->sprite : nullptr;
        FitPicture(*img, p0, p1, exact);
        const ImVec2 full{p1.x - p0.x, p1.y - p0.y};
        const float rounding = img->rounding * scale;
        ImVec2 uv1{1, 1};
        if (img->fillMethod == FillMethod::Horizontal) {
            const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
            if (f <= 0) return;
            p1.x = p0.x + full.x * f;
            uv1.x = f;
        } else if (img->fillMethod == FillMethod::Vertical) {
            const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
            if (f <= 0) return;
            p0.y = p1.y - full.y * f;
        }
        if (sprite) {
            const int cut = CutRadius(*img, zoom);
            if (SDL_Texture* tex = PictureTexture(sprite, full, zoom, cut))
                dl->AddImageRounded(tex, p0, p1, {0, 0}, uv1, ToImColor(img->color), cut > 0 ? 0 : rounding);
        } else if (img->color.a > 0) {
            FillRect(dl, p0, p1, ToImColor(img->color), rounding);
        }
        if (img->outlineWidth > 0 && img->outlineColor.a > 0)
            dl->AddRect(p0, p1, ToImColor(img->outlineColor), rounding, 0, img->outlineWidth * scale);
    }

    // The lines a text widget shows in a box `width` reference pixels wide (text of `size`), drawn at `place`
    // (see text_layout::Cache). Made again only when the text, its size or its box changed.
    text_layout::Cache::Lines& TextLines(const void* place, int use, const Text& t, float width, float size) {
        const text_layout::Request request{t.text, width, size, t.wrap, t.ellipsis && !t.wrap, t.fitHeight};
        if (auto* kept = layouts.Find(place, use, request)) return *kept;
        auto lines = text_layout::BreakLines(t.text, t.wrap ? width : 0, AdvanceAt(size));
        if (t.fitHeight)
            while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
        if (request.ellipsis)
            for (auto& line : lines) line = text_layout::Ellipsize(line, width, AdvanceAt(size));
        return layouts.Store(place, use, request, std::move(lines));
    }

    // Lines of text of `size` drawn at `zoom` times it (a panel opening), from the font of `size`.
    void DrawLines(ImDrawList* dl, text_layout::Cache::Lines& laidOut, const Rect& r, float size, Color color,
                   TextAlign align, float zoom = 1) {
        const auto& lines = laidOut.lines;
        const float restingPx = size * scale, px = restingPx * zoom;
        if (laidOut.glyphsAt != restingPx) {
            for (auto& line : lines) fonts.Note(line, restingPx);
            laidOut.glyphsAt = restingPx;
        }
        ImFont* drawing = fonts.FontFor(restingPx);
        const float lineH = px * kLineFactor;
        const ImVec2 p0 = ToScreen(r.x, r.y), p1 = ToScreen(r.x + r.w, r.y + r.h);
        const float boxW = p1.x - p0.x, boxH = p1.y - p0.y;
        const float total = lineH * static_cast<float>(lines.size());
        float y = p0.y + (boxH - total) / 2 + (lineH - px) / 2;
        if (align != TextAlign::Left && laidOut.widthsAt != px) {
            laidOut.widths.clear();
            for (auto& line : lines) laidOut.widths.push_back(text_layout::Width(line, AdvanceAt(size * zoom)) * scale);
            laidOut.widthsAt = px;
        }
        dl->PushClipRect(ImVec2(p0.x - 2, p0.y - 2), ImVec2(p1.x + 2, p1.y + 2), true);
        if (exact) dl->PushTextureID(atlas->TexID);  // see Build
        // Lines outside the clip (most of a long log) would draw nothing: they are not even passed on.
        const float clipTop = dl->GetClipRectMin().y, clipBottom = dl->GetClipRectMax().y;
        for (size_t i = 0; i < lines.size(); ++i, y += lineH) {
            if (y + lineH < clipTop || y > clipBottom) continue;
            float x = p0.x;
            if (align == TextAlign::Center)
                x = p0.x + (boxW - laidOut.widths[i]) / 2;
            else if (align == TextAlign::Right)
                x = p1.x - laidOut.widths[i];
            dl->AddText(drawing, px, ImVec2(std::round(x), std::round(y)), ToImColor(color), lines[i].c_str());
        }
        if (exact) dl->PopTextureID();
        dl->PopClipRect();
    }

    // One line of text that would run past its box (a large figure and its unit) is drawn smaller until it fits,
    // down to half its size, instead of being cut at the box's edge.
    float FittedSize(const Text& t, float width, float size) const {
        if (t.wrap || t.ellipsis || t.text.size() > 96 || t.text.find('\n') != std::string::npos) return size;
        return text_layout::FittedSize(t.text, width, size, AdvanceAt(size));
    }

    // A text of `size` in its box `r`, drawn at `zoom` times its size.
    void DrawText(ImDrawList* dl, const void* place, const Text& t, const Rect& r, float size, float zoom = 1) {
        if (t.text.empty()) return;
        size = SnapSize(FittedSize(t, r.w, size));
        DrawLines(dl, TextLines(place, 0, t, r.w, size * zoom), r, size, t.color, t.align, zoom);
    }

    void DrawSlider(ImDrawList* dl, const Slider* s, const Rect& r) {
        const float t = s->maxValue > s->minValue ? (s->value() - s->minValue) / (s->maxValue - s->minValue) : 0;
        const float cy = r.y + r.h / 2;
        const ImVec2 a = ToScreen(r.x + 10, cy - 5), b = ToScreen(r.x + r.w - 10, cy + 5);
        FillRect(dl, a, b, ToImColor(Color::Hex(0xD9C7AE)), 5 * scale);
        const float kx = r.x + 10 + (r.w - 20) * t;
        FillRect(dl, a, ToScreen(kx, cy + 5), ToImColor(Color::Hex(0xE8735A)), 5 * scale);
        dl->AddCircleFilled(ToScreen(kx, cy), 13 * scale, ToImColor(Colors::White), 24);
        dl->AddCircle(ToScreen(kx, cy), 13 * scale, ToImColor(Color::Hex(0xE8735A)), 24, 3 * scale);
    }

    void DrawInput(ImDrawList* dl, InputField* f, const Rect& r) {
        const Rect inner{r.x + 12, r.y, r.w - 24, r.h};
        if (f == focused) {
            const ImVec2 p0 = ToScreen(inner.x, r.y + 4), p1 = ToScreen(inner.x + inner.w, r.y + r.h - 4);
            ImGui::SetNextWindowPos(p0);
            ImGui::SetNextWindowSize(ImVec2(p1.x - p0.x, p1.y - p0.y));
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
            ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
            ImGui::Begin("##input", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoSavedSettings);
            const float px = SnapSize(f->size) * scale;
            ImFont* drawing = fonts.FontFor(px);
            ImGui::PushFont(drawing);
            ImGui::SetWindowFontScale(px / drawing->FontSize);
            const float textH = ImGui::GetTextLineHeight();
            ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, std::max(0.0f, (p1.y - p0.y - textH) / 2)));
            ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(f->textColor.r, f->textColor.g, f->textColor.b, 1));
            ImGui::SetNextItemWidth(p1.x - p0.x);
            if (focusNew) {
                ImGui::SetKeyboardFocusHere();
                focusNew = false;
            }
            const bool enter =
                ImGui::InputText("##text", &editBuffer,
                                 ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCharFilter |
                                     ImGuiInputTextFlags_CallbackEdit,
                                 FilterTyping, f);
            f->SetText(editBuffer);
            if (editBuffer != f->text()) editBuffer = f->text();
            NoteGlyphs(editBuffer, f->size);
            ImGui::PopStyleColor(2);
            ImGui::PopStyleVar(3);
            ImGui::PopFont();
            SDL_Rect ime{static_cast<int>(p0.x), static_cast<int>(p1.y), static_cast<int>(p1.x - p0.x), 8};
            SDL_SetTextInputRect(&ime);
            ImGui::End();
            if (enter) {
                // Enter confirms what the field belongs to: the game sees the key once the text is in.
                Unfocus();
                Input::PressKey(KeyCode::Return);
            }
        } else {
            const bool empty = f->text().empty();
            Text shown;
            shown.text = empty ? f->placeholder : f->text();
            shown.color = empty ? f->textColor.WithAlpha(0.45f) : f->textColor;
            shown.ellipsis = true;
            DrawText(dl, f, shown, inner, f->size);
        }
    }

    // A chart: its one-line labels drawn as every other text.
    void DrawChartWidget(ImDrawList* dl, const Chart* chart, const Rect& r, float textScale) {
        const ChartPen pen{scale, offX, offY,
                           [&](const std::string& text, const Rect& box, float size, Color color, TextAlign align) {
                               if (text.empty()) return;
                               text_layout::Cache::Lines line{{text}, {}, -1};
                               DrawLines(dl, line, box, SnapSize(size), color, align, textScale);
                           }};
        DrawChart(dl, *chart, r, pen);
    }

    // A text that sizes itself (the content of a scroll view) takes the height of its lines.
    void FitHeight(GameObject* o, Text& t) {
        const float size = SnapSize(t.size);
        const auto& lines = TextLines(&t, 1, t, o->rect.w, size).lines;
        o->rect.h = (static_cast<float>(lines.size()) + 0.5f) * size * kLineFactor;
    }

    void DrawScrollBar(ImDrawList* dl, const ScrollView* sv, const Rect& view) {
        const float max = sv->MaxScroll();
        if (max <= 0) return;
        const Rect track = BarTrack(view);
        const Rect thumb = BarThumb(sv, view);
        FillRect(dl, ToScreen(track.x, track.y), ToScreen(track.x + track.w, track.y + track.h),
                          ToImColor({0.23f, 0.18f, 0.15f, 0.10f}), kBarWidth / 2 * scale);
        const bool active = barDrag == sv;
        FillRect(dl, ToScreen(thumb.x, thumb.y), ToScreen(thumb.x + thumb.w, thumb.y + thumb.h),
                          ToImColor({0.23f, 0.18f, 0.15f, active ? 0.55f : 0.35f}), kBarWidth / 2 * scale);
    }
    static Rect BarTrack(const Rect& view) {
        return {view.x + view.w - kBarWidth - 2, view.y + 2, kBarWidth, view.h - 4};
    }
    static Rect BarThumb(const ScrollView* sv, const Rect& view) {
        const Rect track = BarTrack(view);
        const float content = std::max(1.0f, sv->ContentHeight());
        const float h = std::clamp(track.h * view.h / content, 28.0f, track.h);
        const float max = sv->MaxScroll();
        const float y = track.y + (max > 0 ? (track.h - h) * sv->scrollY() / max : 0);
        return {track.x, y, track.w, h};
    }

    void DrawObject(ImDrawList* dl, GameObject* o, const ScreenTransform& parentT, Rect clip) {
        if (!o->activeSelf() || o->isDestroyed()) return;
        const ScreenTransform t = o->parent() ? ChildTransform(parentT, o) : ScreenTransform{};
        const Rect r = t.RectOf(o);
        for (auto& c : o->components()) {
            if (c->isDestroyed()) continue;
            if (auto* img = As<Image>(c.get()))
                DrawImage(dl, img, r, t.sx);
            else if (auto* txt = As<Text>(c.get()))
                DrawText(dl, txt, *txt, r, txt->size, t.sx);
            else if (auto* s = As<Slider>(c.get()))
                DrawSlider(dl, s, r);
            else if (auto* f = As<InputField>(c.get()))
                DrawInput(dl, f, r);
            else if (auto* chart = As<Chart>(c.get()))
                DrawChartWidget(dl, chart, r, t.sx);
        }
        ScrollView* sv = o->GetComponent<ScrollView>();
        if (sv && sv->content) {
            if (auto* text = sv->content->GetComponent<Text>(); text && text->fitHeight) FitHeight(sv->content, *text);
            sv->Apply();
            scrollViews.push_back(sv);
        }
        const bool clips = o->clipChildren && o->parent();
        if (clips) {
            clip = Intersect(clip, r);
            dl->PushClipRect(ToScreen(clip.x, clip.y), ToScreen(clip.x + clip.w, clip.y + clip.h), true);
        }
        for (auto& child : o->children()) DrawObject(dl, child.get(), t, clip);
        if (sv) DrawScrollBar(dl, sv, r);
        if (clips) dl->PopClipRect();
        DrawFeedback(dl, o, r);
    }

    // Feedback of controls: a veil over one that cannot be used now, a glow over the one under the pointer (a
    // toggle gets an outline instead, so only its checkmark says it is on).
    void DrawFeedback(ImDrawList* dl, GameObject* o, const Rect& r) {
        const Image* img = o->GetComponent<Image>();
        const float rounding = img ? img->rounding * scale : 0;
        const ImVec2 p0 = ToScreen(r.x, r.y), p1 = ToScreen(r.x + r.w, r.y + r.h);
        auto* b = o->GetComponent<Button>();
        auto* t = o->GetComponent<Toggle>();
        if ((b && (!b->interactable || b->looksUnavailable)) || (t && t->looksUnavailable)) {
            FillRect(dl, p0, p1, ToImColor({0.55f, 0.52f, 0.5f, 0.55f}), rounding);
            return;
        }
        if (o != hover || !IsInteractable(o) || o->GetComponent<InputField>()) return;
        if (t)
            dl->AddRect(p0, p1, ToImColor({0.23f, 0.18f, 0.15f, pressed == o ? 0.6f : 0.35f}), rounding, 0, 2 * scale);
        else
            FillRect(dl, p0, p1, ToImColor({1, 1, 1, pressed == o ? 0.25f : 0.14f}), rounding);
    }

    // The tooltip under the pointer: of the topmost object there that carries one (an object that takes no
    // pointer of its own, such as a group of the top bar, counts when the pointer is over it). A text cut short
    // with "…" shows its whole text.
    struct TipAt {
        GameObject* owner = nullptr;
        std::string text;
    };
    TipAt TooltipAt(GameObject* root, Vec2 p) const {
        GameObject* hit = HitTest(root, p.x, p.y);
        TipAt found;
        if (!hit) return found;
        FindTooltipBelow(hit, p, found);
        if (found.owner) return found;
        for (GameObject* o = hit; o && o->parent(); o = o->parent())
            if (auto* tip = o->GetComponent<Tooltip>(); tip && !tip->text.empty()) return {o, tip->text};
        return found;
    }
    void FindTooltipBelow(GameObject* o, Vec2 p, TipAt& found) const {
        for (auto& child : o->children()) {
            if (!child->activeSelf() || child->isDestroyed()) continue;
            const Rect r = Intersect(WorldRect(child.get()), WorldClip(child.get()));
            if (r.Contains(p.x, p.y)) {
                if (auto* tip = child->GetComponent<Tooltip>(); tip && !tip->text.empty())
                    found = {child.get(), tip->text};
                else if (auto* t = child->GetComponent<Text>();
                         t && t->ellipsis && !t->wrap &&
                         text_layout::Width(t->text, AdvanceAt(t->size)) > child->rect.w)
                    found = {child.get(), t->text};
            }
            FindTooltipBelow(child.get(), p, found);
        }
    }

    void DrawTooltip(ImDrawList* dl) {
        if (!tooltipOwner || buttonHeld || !pointerInside || Time::unscaledTime - hoverSince < kTooltipDelay) return;
        const float size = SnapSize(kTooltipSize);
        Text t;
        t.text = tooltipText;
        t.wrap = true;
        if (tooltipText != tooltipMeasured) {  // as wide as its widest line, up to the tooltip's width
            const auto advance = AdvanceAt(size);
            float widest = 0;
            for (auto& line : text_layout::BreakLines(t.text, 0, advance))
                widest = std::max(widest, text_layout::Width(line, advance));
            tooltipWidth = std::min(kTooltipWidth, widest) + 2;
            tooltipMeasured = tooltipText;
        }
        const float w = tooltipWidth;
        auto& lines = TextLines(&tooltipText, 0, t, w, size);
        const float h = static_cast<float>(lines.lines.size()) * size * kLineFactor;
        constexpr float pad = 10;
        float x = pointer.x + 14, y = pointer.y + 22;
        if (x + w + 2 * pad > kRefW - 4) x = kRefW - 4 - w - 2 * pad;
        if (y + h + 2 * pad > kRefH - 4) y = pointer.y - 12 - h - 2 * pad;
        x = std::max(4.0f, x), y = std::max(4.0f, y);
        FillRect(dl, ToScreen(x + 2, y + 3), ToScreen(x + w + 2 * pad + 2, y + h + 2 * pad + 3),
                          ToImColor({0, 0, 0, 0.18f}), 8 * scale);
        FillRect(dl, ToScreen(x, y), ToScreen(x + w + 2 * pad, y + h + 2 * pad),
                          ToImColor(Color::Hex(0x2F3B52).WithAlpha(0.96f)), 8 * scale);
        DrawLines(dl, lines, {x + pad, y + pad, w, h}, size, Color::Hex(0xF6EBD9), TextAlign::Left);
    }

    // ---------------------------------------------------------------- input
    void Unfocus() {
        focused = nullptr;
        SDL_StopTextInput();
    }

    void Focus(InputField* f) {
        if (focused == f) return;
        focused = f;
        focusNew = true;
        editBuffer = f->text();
        SDL_StartTextInput();
    }

    void SetSliderFromPointer(float refX) {
        if (!dragging || dragging->isDestroyed()) return;
        const Rect r = WorldRect(dragging->gameObject());
        const float t = std::clamp((refX - r.x - 10) / std::max(1.0f, r.w - 20), 0.0f, 1.0f);
        dragging->SetValue(dragging->minValue + t * (dragging->maxValue - dragging->minValue));
    }

    // The scroll view under the point that nothing drawn over it covers.
    ScrollView* ScrollViewAt(GameObject* root, Vec2 p) const {
        GameObject* hit = HitTest(root, p.x, p.y);
        for (auto it = scrollViews.rbegin(); it != scrollViews.rend(); ++it) {
            ScrollView* sv = *it;
            GameObject* view = sv->gameObject();
            if (sv->isDestroyed() || !view->activeInHierarchy()) continue;
            const Rect r = Intersect(WorldRect(view), WorldClip(view));
            if (!r.Contains(p.x, p.y)) continue;
            if (!hit || IsWithin(hit, view) || IsWithin(view, hit)) return sv;
        }
        return nullptr;
    }

    bool OnScrollBar(const ScrollView* sv, Vec2 p) const {
        if (sv->MaxScroll() <= 0) return false;
        const Rect view = WorldRect(sv->gameObject());
        return p.x >= view.x + view.w - kBarGrip && p.x < view.x + view.w && p.y >= view.y && p.y < view.y + view.h;
    }

    void DragBar(float refY) {
        if (!barDrag || barDrag->isDestroyed()) return;
        const Rect view = WorldRect(barDrag->gameObject());
        const Rect track = BarTrack(view), thumb = BarThumb(barDrag, view);
        const float room = std::max(1.0f, track.h - thumb.h);
        barDrag->ScrollTo((refY - barGrab - track.y) / room * barDrag->MaxScroll());
    }

    void PressAt(GameObject* root, Vec2 p) {
        buttonHeld = true;
        if (ScrollView* sv = ScrollViewAt(root, p); sv && OnScrollBar(sv, p)) {
            const Rect thumb = BarThumb(sv, WorldRect(sv->gameObject()));
            barDrag = sv;
            barGrab = thumb.Contains(p.x, p.y) ? p.y - thumb.y : thumb.h / 2;
            DragBar(p.y);
            return;
        }
        pressed = ClickTarget(root, p.x, p.y);
        // A control that has only just appeared (a double click onto a new panel) takes no click yet.
        if (pressed && !guard.Settled(pressed, Time::unscaledTime)) pressed = nullptr;
        if (focused && (!pressed || pressed->GetComponent<InputField>() != focused)) Unfocus();
        if (pressed && IsInteractable(pressed)) {
            if (auto* s = pressed->GetComponent<Slider>()) {
                dragging = s;
                SetSliderFromPointer(p.x);
            }
            if (auto* f = pressed->GetComponent<InputField>()) Focus(f);
        }
    }

    void ReleaseAt(GameObject* root, Vec2 p) {
        buttonHeld = false;
        GameObject* target = ClickTarget(root, p.x, p.y);
        if (target && target == pressed && !dragging && !barDrag && IsInteractable(target)) {
            if (auto* b = target->GetComponent<Button>())
                b->Click();
            else if (auto* t = target->GetComponent<Toggle>())
                t->Click();
        }
        pressed = nullptr;
        dragging = nullptr;
        barDrag = nullptr;
    }

    void HandleEvent(const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT) return HandleWindowEvent(e.window);
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return redraw.Forget();
        Scene* scene = SceneManager::Active();
        if (!scene) return;
        GameObject* root = scene->root();
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                pointer = ToReference(e.button.x, e.button.y), pointerInside = true;
                hoverSince = Time::unscaledTime;  // a click hides the tooltip until the pointer rests again
                if (e.button.button == SDL_BUTTON_LEFT) PressAt(root, pointer);
                break;
            case SDL_MOUSEMOTION:
                pointer = ToReference(e.motion.x, e.motion.y), pointerInside = true;
                if (dragging) SetSliderFromPointer(pointer.x);
                if (barDrag) DragBar(pointer.y);
                break;
            case SDL_MOUSEBUTTONUP:
                pointer = ToReference(e.button.x, e.button.y);
                if (e.button.button == SDL_BUTTON_LEFT) ReleaseAt(root, pointer);
                break;
            case SDL_MOUSEWHEEL: {
                const Vec2 at = ToReference(e.wheel.mouseX, e.wheel.mouseY);
                const float notches =
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
                if (ScrollView* sv = ScrollViewAt(root, at)) sv->ScrollBy(-notches * kWheelStep);
                break;
            }
            case SDL_KEYDOWN: {
                if (e.key.repeat) break;
                const KeyCode key = KeyOf(e.key.keysym.sym);
                if (focused && key == KeyCode::Escape) {
                    Unfocus();  // Esc leaves the field, keeping what was typed, and reaches the dialog too
                } else if (focused && key != KeyCode::F11) {
                    break;  // the field takes the keys; Enter comes back from it once the text is in
                }
                if (key != KeyCode::None) Input::PressKey(key);
                break;
            }
            default: break;
        }
    }

    void HandleWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_LEAVE: pointerInside = false; break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: windowVisible = false; break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_EXPOSED:
                windowVisible = true;
                redraw.Forget();  // what was on screen may be gone
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MOVED: {
                // The window manager may have left full screen by itself: the game's mode follows.
                const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
                if (full != appliedFullScreen) Screen::SetFullScreen(appliedFullScreen = full);
                RememberWindow();
                break;
            }
            default: break;
        }
    }

    // ---------------------------------------------------------------- window
    void RememberWindow() {
        const Uint32 flags = SDL_GetWindowFlags(window);
        if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
        SDL_GetWindowSize(window, &windowed.width, &windowed.height);
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        windowed.hasPosition = true;
    }

    // The displays' usable areas, which the remembered place and size must fit (a smaller screen than last time, a
    // damaged preferences file).
    static std::vector<WindowState::Area> Displays() {
        std::vector<WindowState::Area> areas;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
            if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
                areas.push_back({r.x, r.y, r.w, r.h});
        return areas;
    }

    void ApplyScreenMode() {
        const bool want = Screen::fullScreen();
        if (want == appliedFullScreen) return;
        if (SDL_SetWindowFullscreen(window, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Debug::LogWarning(std::string("cannot change the full-screen mode: ") + SDL_GetError());
        appliedFullScreen = want;
    }

    // The frame as ImGui draw lists; then sent to the renderer (not yet presented).
    void Build();
    void Submit();
    void Present();
    static double Now();              // seconds
    void (*flushFrames)() = nullptr;  // glFlush, where a present alone does not hand the frame to the driver
    long long presents = 0;

    void ForgetSceneState() {
        // A scene change destroys the widgets the front end was tracking.
        pressed = nullptr;
        dragging = nullptr;
        barDrag = nullptr;
        hover = nullptr;
        tooltipOwner = nullptr;
        scrollViews.clear();
        guard.Forget();
        if (focused) Unfocus();
    }
};

FrontEnd::FrontEnd() : impl_(std::make_unique<Impl>()) {}

FrontEnd::~FrontEnd() {
    Impl& m = *impl_;
    m.scaled.Clear();
    m.rounded.Clear();
    for (Sprite* s : Resources::LoadedSprites())
        if (s->texture) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(s->texture));
            s->texture = nullptr;
        }
    if (m.fonts.hasFile()) Font::SetCoverage({});
    if (m.window) {
        WindowState state = m.windowed;
        state.fullScreen = Screen::fullScreen();
        state.Save();
    }
    if (m.imguiReady) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    SDL_Quit();
}

bool FrontEnd::Init(std::string* error) {
    Impl& m = *impl_;
    // The font is read and its atlas built on a second thread while the window and its renderer are made, the
    // slowest steps of a start: with the characters of the assets and, when a scene is loaded already, of its
    // texts, so that the first frame needs no other atlas.
    // Without a graphics device the software renderer draws: every text size then has a font of its own, asked
    // for at the scale of the window about to open.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");  // Chinese input methods show their candidate window
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    // The size is settled before anything is made for it: the fonts are made at its scale.
    m.exact = PreferSoftwareRenderer(std::getenv("SDL_RENDER_DRIVER"));
    m.fonts.SetExactSizes(m.exact);
    m.windowed = WindowState::Load().FitTo(Impl::Displays());
    m.MapTo(m.windowed.width, m.windowed.height);
    std::string assetsText;
    CollectAssetText(Resources::Root(), assetsText);
    if (!m.exact) m.fonts.Note(assetsText, FontAtlas::kPixels);  // one font: every size has them then
    if (Scene* scene = SceneManager::Active()) {
        m.glyphScene = scene;
        m.NoteTreeGlyphs(scene->root());
    }
    m.atlas = std::make_unique<ImFontAtlas>();
    std::vector<ScaledSprites::Ahead> shown;  // and the pictures of the first frame are made ready on a third
    if (Scene* scene = SceneManager::Active()) m.ShownPictures(scene->root(), shown);
    std::jthread pictures([&shown] { ScaledSprites::Prepare(shown); });
    std::jthread prepare([&m, path = Settings::GetString("font.path", kDefaultFont)] {
        m.fonts.Load(path);
        m.fonts.Build(*m.atlas);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        m.atlas->GetTexDataAsRGBA32(&pixels, &w, &h);  // what the font texture is made of
    });

    const WindowState& at = m.windowed;
    m.window = SDL_CreateWindow("独立游戏工作室 Solo Studio", at.hasPosition ? at.x : SDL_WINDOWPOS_CENTERED,
                                at.hasPosition ? at.y : SDL_WINDOWPOS_CENTERED, at.width, at.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m.window) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m.window, WindowState::kMinWidth, WindowState::kMinHeight);
    Screen::SetFullScreen(m.windowed.fullScreen);
    m.ApplyScreenMode();
    if (m.exact) {
        // Its frames go to the window as they are, not through an OpenGL texture SDL would make for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
        *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m.renderer, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Debug::Log(std::string("renderer: ") + (info.name ? info.name : "?"));
    if (info.name && std::string_view(info.name).starts_with("opengl") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        m.flushFrames = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m.window));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        m.redraw.SetInterval(1.0 / mode.refresh_rate);
    SDL_StopTextInput();

    prepare.join();
    pictures.join();
    m.scaled.Adopt(m.renderer, shown);
    if (software != m.exact) {  // the renderer asked for was not made: the fonts follow the one that was
        m.exact = software;
        m.fonts.SetExactSizes(software);
        m.glyphScene = nullptr;
    }
    if (!m.fonts.warning().empty()) Debug::LogError(m.fonts.warning());
    if (m.fonts.hasFile()) Font::SetCoverage([&m](uint32_t cp) { return m.fonts.Covers(cp); });
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(m.atlas.get());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsLight();
    // Lines drawn from the atlas's texture would be sampled without filtering: they are drawn as shapes instead.
    if (m.exact) ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    ImGui_ImplSDL2_InitForSDLRenderer(m.window);
    ImGui_ImplSDLRenderer_Init(m.renderer);
    m.imguiReady = true;
    Impl::CreateFontTexture();
    return true;
}

bool FrontEnd::PumpEvents() {
    Impl& m = *impl_;
    bool open = true;
    std::vector<SDL_Event> held = std::move(m.heldReleases);
    m.heldReleases.clear();
    for (SDL_Event& e : held) m.Process(e, open);
    std::vector<SDL_Scancode> pressed;  // keys that went down in this pump
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_KEYDOWN) pressed.push_back(e.key.keysym.scancode);
        if (e.type == SDL_KEYUP && std::find(pressed.begin(), pressed.end(), e.key.keysym.scancode) != pressed.end()) {
            m.heldReleases.push_back(e);
            continue;
        }
        m.Process(e, open);
    }
    return open;
}

void FrontEnd::Impl::Build() {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // Shapes drawn from the atlas's white pixel are textured triangles, which the software renderer fills pixel by
    // pixel: without a texture it fills them as rectangles and plain triangles, several times faster.
    if (exact) dl->PushTextureID(nullptr);
    if (Scene* scene = SceneManager::Active()) {
        GameObject* root = scene->root();
        if (focused && (focused->isDestroyed() || !focused->gameObject()->activeInHierarchy())) Unfocus();
        hover = pointerInside ? ClickTarget(root, pointer.x, pointer.y) : nullptr;
        TipAt tip = pointerInside ? TooltipAt(root, pointer) : TipAt{};
        if (tip.owner != tooltipOwner) {
            tooltipOwner = tip.owner;
            hoverSince = Time::unscaledTime;
        }
        tooltipText = std::move(tip.text);
        scrollViews.clear();
        dl->PushClipRect(ToScreen(0, 0), ToScreen(kRefW, kRefH), true);
        DrawObject(dl, root, {}, Rect{0, 0, kRefW, kRefH});
        DrawTooltip(dl);
        dl->PopClipRect();
    }
    if (exact) dl->PopTextureID();
    ImGui::Render();
    layouts.EndFrame();
    scaled.EndFrame();
}

void FrontEnd::Impl::Present() {
    SDL_RenderPresent(renderer);
    ++presents;
    // An offscreen window's OpenGL never swaps, so nothing hands the frames to the (software) driver: each
    // frame's work would pile up in memory.
    if (flushFrames) flushFrames();
}

void FrontEnd::Impl::Submit() {
    SDL_SetRenderDrawColor(renderer, 24, 20, 18, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // for the shapes drawn without a texture
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

double FrontEnd::Impl::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void FrontEnd::Render() {
    Impl& m = *impl_;
    // A scene's texts join the atlas before its first frame; a character first seen while drawing makes the
    // atlas and the frame again, so no frame shows a character missing.
    if (Scene* scene = SceneManager::Active(); scene && scene != m.glyphScene) {
        m.glyphScene = scene;
        m.NoteTreeGlyphs(scene->root());
    }
    m.RebuildFontIfNeeded();
    m.UpdateMapping();
    m.Build();
    if (m.fonts.wanted()) {
        m.RebuildFontIfNeeded();
        m.Build();
    }
}

void FrontEnd::Draw() {
    Impl& m = *impl_;
    if (!m.windowVisible) return;
    Render();
    const double now = Impl::Now();
    if (!m.redraw.Due(now)) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    if (!m.redraw.Differs(*ImGui::GetDrawData(), w, h)) return;
    m.Submit();
    m.Present();
    m.redraw.Shown(now);
}

double FrontEnd::FrameInterval() const { return impl_->redraw.interval(); }
long long FrontEnd::presentedFrames() const { return impl_->presents; }

bool FrontEnd::RunFrame(float seconds) {
    Impl& m = *impl_;
    const Scene* before = SceneManager::Active();
    const bool open = PumpEvents();
    SceneManager::Frame(seconds);
    if (SceneManager::Active() != before) m.ForgetSceneState();
    if (Scene* scene = SceneManager::Active()) m.guard.Track(scene->root(), Time::unscaledTime);
    m.ApplyScreenMode();
    Draw();
    return open;
}

void FrontEnd::PushPointer(float refX, float refY, float wheelNotches) {
    Impl& m = *impl_;
    m.UpdateMapping();
    int ww = 1, wh = 1, rw = 1, rh = 1;
    SDL_GetWindowSize(m.window, &ww, &wh);
    SDL_GetRendererOutputSize(m.renderer, &rw, &rh);
    const int x = static_cast<int>((m.offX + refX * m.scale) * ww / std::max(1, rw));
    const int y = static_cast<int>((m.offY + refY * m.scale) * wh / std::max(1, rh));
    SDL_WarpMouseInWindow(m.window, x, y);  // the pointer itself moves, so every reader of the mouse agrees
    if (wheelNotches == 0) return;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = static_cast<Sint32>(wheelNotches);
    wheel.wheel.preciseY = wheelNotches;
    wheel.wheel.mouseX = x, wheel.wheel.mouseY = y;
    SDL_PushEvent(&wheel);
}

bool FrontEnd::SaveScreenshot(const std::string& file, std::string* error) {
    Impl& m = *impl_;
    Render();
    m.Submit();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        *error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    m.Present();
    m.redraw.Differs(*ImGui::GetDrawData(), w, h);
    m.redraw.Shown(Impl::Now());
    if (!stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4)) {
        *error = "cannot write " + file;
        return false;
    }
    return true;
}
